// Paints the main window's pictures once into PNG files, which the program has built in as resources
// (src/ui/Pictures.cpp): the seven 26 × 26 tool-bar images (閉る, ｸﾘｱ, 登録, 編集, 検索, PAD, 設定) and the 88 × 61
// picture under the input tabs. Re-run after changing a picture here:
//   bash tools/gen_pictures.sh
// The texts in the pictures need the fonts NanumGothic and DejaVu Sans (scripts/setup.sh installs them).

#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <cstdio>

namespace {

// Starting fully transparent in premultiplied ARGB means any pixel a painter leaves untouched
// stays see-through in the saved PNG.
QImage blank(int w, int h) {
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// Round caps and joins keep the short strokes of a 26-pixel picture from ending in hard square
// corners; every outlined shape here goes through this helper.
QPen pen(const QColor &color, qreal width) {
    return QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

const QColor kInk(0x30, 0x3a, 0x4a);

void paintExit(QPainter &p) { // a door with an arrow leaving it
    p.setPen(pen(kInk, 1.6));
    p.setBrush(QColor(0xc8, 0x8a, 0x4e));
    p.drawRect(QRectF(4, 3, 12, 20));
    p.setBrush(QColor(0xf3, 0xd2, 0x9c));
    // The light quadrilateral is the open door: its left edge lies on the frame, while its right
    // edge drops to y 25, below the frame bottom at 23, which gives the swing a slant.
    p.drawPolygon(QPolygonF({QPointF(4, 3), QPointF(11, 6), QPointF(11, 25), QPointF(4, 23)}));
    p.setPen(pen(QColor(0xd0, 0x30, 0x30), 2.4));
    // Shaft and two heads all meet at the tip (24, 13), so the arrow points right, out of the
    // door.
    p.drawLine(QPointF(14, 13), QPointF(24, 13));
    p.drawLine(QPointF(20, 9), QPointF(24, 13));
    p.drawLine(QPointF(20, 17), QPointF(24, 13));
}

void paintClear(QPainter &p) { // an eraser over a line of text
    p.setPen(pen(QColor(0x90, 0x98, 0xa8), 1.4));
    for (int y : {6, 11})
        p.drawLine(QPointF(3, y), QPointF(23, y));
    // The eraser is drawn around its own centre: the origin moves to (13, 17) and turns 35 degrees
    // against the clock, after the unrotated text lines are done.
    p.translate(13, 17);
    p.rotate(-35);
    p.setPen(pen(kInk, 1.4));
    p.setBrush(QColor(0xf0, 0x7c, 0x9a));
    // The pink body spans x -9 to 3 and the blue sleeve 3 to 9, together one 18 × 9 eraser centred
    // on the new origin.
    p.drawRoundedRect(QRectF(-9, -4.5, 12, 9), 1.5, 1.5);
    p.setBrush(QColor(0x5c, 0x8c, 0xd8));
    p.drawRoundedRect(QRectF(3, -4.5, 6, 9), 1.5, 1.5);
}

void paintBook(QPainter &p, bool plus) { // a word book, with a plus for "register"
    p.setPen(pen(kInk, 1.4));
    p.setBrush(QColor(0x3f, 0x7f, 0xc8));
    p.drawRoundedRect(QRectF(3, 3, 16, 20), 2, 2);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(6, 6, 10, 3));
    if (plus) {
        // The green disc has no outline; its centre is (19, 19), where both white strokes of the
        // plus cross.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x2e, 0xa0, 0x4a));
        p.drawEllipse(QRectF(13, 13, 12, 12));
        p.setPen(pen(Qt::white, 2));
        p.drawLine(QPointF(19, 15.5), QPointF(19, 22.5));
        p.drawLine(QPointF(15.5, 19), QPointF(22.5, 19));
    }
}

void paintEdit(QPainter &p) { // a page and a pencil
    p.setPen(pen(kInk, 1.2));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(3, 3, 14, 19));
    p.setPen(pen(QColor(0x90, 0x98, 0xa8), 1.2));
    for (int y : {8, 12, 16})
        p.drawLine(QPointF(6, y), QPointF(14, y));
    // Qt's y axis points down, so a 45-degree turn is clockwise; the tip at (0, 9) lands near
    // (11.6, 21.4), pointing down and left onto the page.
    p.translate(18, 15);
    p.rotate(45);
    p.setPen(pen(kInk, 1.2));
    p.setBrush(QColor(0xf2, 0xc0, 0x3a));
    p.drawRect(QRectF(-2.5, -10, 5, 15));
    p.setBrush(QColor(0xf3, 0xd2, 0x9c));
    p.drawPolygon(QPolygonF({QPointF(-2.5, 5), QPointF(2.5, 5), QPointF(0, 9)}));
}

void paintSearch(QPainter &p) { // a magnifying glass
    p.setPen(pen(kInk, 2.2));
    p.setBrush(QColor(0xd8, 0xec, 0xfa));
    p.drawEllipse(QRectF(3, 3, 14, 14));
    p.setPen(pen(QColor(0x6b, 0x4a, 0x2a), 3.6));
    // The ring's centre is (10, 10) with radius 7, so the handle starts just outside its edge on
    // the diagonal.
    p.drawLine(QPointF(15.5, 15.5), QPointF(23, 23));
}

void paintPad(QPainter &p) { // a notepad with a Hangul syllable
    p.setPen(pen(kInk, 1.2));
    p.setBrush(QColor(0xff, 0xf4, 0xb8));
    p.drawRect(QRectF(4, 4, 18, 20));
    p.setBrush(QColor(0xd0, 0x50, 0x40));
    // Drawn after the pad, the red strip covers the pad's top edge as a binding.
    p.drawRect(QRectF(4, 2, 18, 4));
    QFont font(QStringLiteral("NanumGothic"));
    font.setPixelSize(13);
    font.setBold(true);
    p.setFont(font);
    p.setPen(kInk);
    p.drawText(QRectF(4, 7, 18, 17), Qt::AlignCenter, QStringLiteral("가"));
}

void paintSettings(QPainter &p) { // a gear
    p.translate(13, 13);
    p.setPen(pen(kInk, 1.2));
    p.setBrush(QColor(0x8a, 0x95, 0xa5));
    QPainterPath gear;
    // Each tooth spans y -11 to -5 and is turned by i × 45 degrees; the body of radius 8 overlaps
    // their inner ends, so the union is one outline, and cutting the hole leaves the centre
    // transparent.
    for (int i = 0; i < 8; ++i) {
        QPainterPath tooth;
        tooth.addRect(QRectF(-2.2, -11, 4.4, 6));
        gear = gear.united(QTransform().rotate(i * 45).map(tooth));
    }
    QPainterPath body;
    body.addEllipse(QPointF(0, 0), 8, 8);
    gear = gear.united(body);
    QPainterPath hole;
    hole.addEllipse(QPointF(0, 0), 3, 3);
    p.drawPath(gear.subtracted(hole));
}

QImage toolbarImage(int index) {
    QImage pixmap = blank(26, 26);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // The index is the number in the file name toolbar%1.png; an index outside 0 to 6 gives an
    // empty transparent image.
    switch (index) {
    case 0: paintExit(p); break;
    case 1: paintClear(p); break;
    case 2: paintBook(p, true); break;
    case 3: paintEdit(p); break;
    case 4: paintSearch(p); break;
    case 5: paintPad(p); break;
    case 6: paintSettings(p); break;
    default: break;
    }
    return pixmap;
}

QImage panelPicture() {
    QImage pixmap = blank(88, 61);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, 61);
    sky.setColorAt(0, QColor(0x2b, 0x5f, 0xa8));
    sky.setColorAt(1, QColor(0x17, 0x35, 0x66));
    p.setPen(Qt::NoPen);
    p.setBrush(sky);
    // Offset by half a pixel with size 87 × 60, the rounded rectangle ends at 87.5 and 60.5, so
    // its smoothed edges stay inside the image.
    p.drawRoundedRect(QRectF(0.5, 0.5, 87, 60), 8, 8);
    QFont hangul(QStringLiteral("NanumGothic"));
    hangul.setPixelSize(24);
    hangul.setBold(true);
    p.setFont(hangul);
    p.setPen(Qt::white);
    p.drawText(QRectF(0, 4, 88, 30), Qt::AlignCenter, QStringLiteral("한글"));
    QFont latin(QStringLiteral("DejaVu Sans"));
    latin.setPixelSize(12);
    latin.setBold(true);
    p.setFont(latin);
    p.setPen(QColor(0xff, 0xd8, 0x6a));
    p.drawText(QRectF(0, 36, 88, 20), Qt::AlignCenter, QStringLiteral("Varnix"));
    return pixmap;
}

} // namespace

int main(int argc, char *argv[]) {
    // Fonts and text drawing need a QGuiApplication to exist before any QFont is used.
    QGuiApplication app(argc, argv);
    const QStringList args = QGuiApplication::arguments();
    // Exactly one argument, the output folder, is expected; a wrong count exits with 2, other
    // failures with 1.
    if (args.size() != 2) {
        std::fputs("usage: varnix_make_pictures OUTPUT_FOLDER\n", stderr);
        return 2;
    }
    const QDir out(args.at(1));
    if (!out.exists() && !QDir().mkpath(out.path())) {
        std::fprintf(stderr, "varnix_make_pictures: cannot make %s\n", qPrintable(out.path()));
        return 1;
    }
    bool ok = true;
    for (int i = 0; i < 7; ++i)
        ok = toolbarImage(i).save(out.filePath(QStringLiteral("toolbar%1.png").arg(i))) && ok;
    ok = panelPicture().save(out.filePath(QStringLiteral("panel.png"))) && ok;
    if (!ok)
        std::fprintf(stderr, "varnix_make_pictures: cannot write into %s\n", qPrintable(out.path()));
    return ok ? 0 : 1;
}
