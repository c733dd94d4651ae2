#pragma once
// The program's pictures: the seven 26 × 26 tool-bar images (閉る, ｸﾘｱ, 登録, 編集, 検索, PAD, 設定) and the picture
// under the input tabs, painted once by tools/make_pictures.cpp and built in as resources; the program icon.

#include <QColor>
#include <QPixmap>

namespace varnix {

inline constexpr int ToolbarImageCount = 7;

QPixmap ToolbarImage(int index);
// The 88 × 61 picture shown under the input tabs.
QPixmap PanelPicture();
// The program icon (window and task bar): the pictures of the menu entry's icon, built in as resources.
QPixmap ProgramIcon(int size);

} // namespace varnix
