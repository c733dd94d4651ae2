#pragma once
// A palette and a host field for driving the ソレル engine without widgets.

#include "hangul/SorelEngine.h"

#include <QString>

#include <array>

namespace varnix::test {

class FakeSorelView : public SorelView {
public:
    SorelTab tab = SorelTab::Initial;
    int initialDown = -1;
    int medialDown = -1;
    std::array<SorelCell, SorelCellCount> cells{};
    bool alnum = false;
    bool fullWidth = false;
    int cellWrites = 0;

    SorelTab currentTab() const override { return tab; }
    void showTab(SorelTab t) override { tab = t; }
    void setInitialDown(int k) override { initialDown = k; }
    void setMedialDown(int k) override { medialDown = k; }
    void setCell(int n, const SorelCell &cell) override {
        cells.at(n) = cell;
        ++cellWrites;
    }
    const SorelCell &cell(int n) const override { return cells.at(n); }
    bool alnumChecked() const override { return alnum; }
    bool fullWidthChecked() const override { return fullWidth; }

    // The texts of the cells, an empty cell as "·".
    QString cellTexts() const {
        QString result;
        for (const SorelCell &c : cells)
            result += c.text.isEmpty() ? QStringLiteral("·") : c.text;
        return result;
    }
};

// A field that appends what it receives (as a field with the caret at its end does).
class FakeField : public PaletteField {
public:
    QString text;
    int insertions = 0;
    int focusRequests = 0;
    void insertText(const QString &t) override {
        text += t;
        ++insertions;
        ++focusRequests;
    }
    void focusField() override { ++focusRequests; }
};

} // namespace varnix::test
