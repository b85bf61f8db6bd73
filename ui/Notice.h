#pragma once

#include <QString>

class QWidget;

namespace kesto::ui {

// A message to the player beside the window, about a file the game could
// not read or write: shown over `window` without holding up the program,
// and gone once read.
class Notice {
public:
    // Shows `text` in a message named `name` (tests find it by name).
    static void show(QWidget* window, const QString& name, const QString& text);
};

} // namespace kesto::ui
