#pragma once
// The palette window: a small always-on-top window with one ソレル palette, opened by the word registration, word
// edit and word search dialogs (palette hosts 2, 3 and 4). One at a time.

#include <QRect>
#include <QWidget>

#include <optional>

namespace varnix {

class Platform;
class SorelEngine;
class TSorel;
struct Settings;

// Where the palette window goes for a host: beside the registration or edit dialog ("RegFrm", "ModFrm"),
// below the search dialog ("SearchFrm"), else the top left corner. hostFrame is the host dialog's outer
// rectangle when that dialog is open.
QPoint PaletteWindowPlacement(int host, const std::optional<QRect> &hostFrame, const QSize &paletteSize);

class THanFrm : public QWidget {
    Q_OBJECT
public:
    // The window belongs to the host dialog (so a modal dialog does not block it) and is destroyed when closed.
    THanFrm(SorelEngine &engine, const Settings &settings, Platform &platform, QWidget *hostDialog);
    ~THanFrm() override;

    TSorel *Sorel1 = nullptr;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void placeByHost();

    SorelEngine &engine_;
};

// The open palette window, or nullptr.
THanFrm *FindPaletteWindow();
// Called by a dialog after it has made itself the palette host (PaletteHostScope): creates and shows the window
// without blocking, unless one is open already. Returns the open window.
THanFrm *OpenPaletteWindow(SorelEngine &engine, const Settings &settings, Platform &platform, QWidget *hostDialog);
// Closes the palette window if it is open (the dialogs do this when they close).
void ClosePaletteWindow();

} // namespace varnix
