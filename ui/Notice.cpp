/*
 * Shows a warning box over the window without blocking; the box deletes itself once the player
 * closes it.
 */
#include "Notice.h"

#include <QMessageBox>

namespace kesto::ui {

void Notice::show(QWidget* window, const QString& name, const QString& text)
{
    auto* message = new QMessageBox(QMessageBox::Warning, QStringLiteral("Kesto"), text, QMessageBox::Ok, window);
    message->setObjectName(name);
    message->setAttribute(Qt::WA_DeleteOnClose);
    message->open();
}

} // namespace kesto::ui
