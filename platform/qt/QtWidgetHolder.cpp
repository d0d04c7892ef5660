#include "platform/qt/QtWidgetHolder.h"

#include <QApplication>

namespace plat {

QWidget* OwnerWidget(const Window* owner)
{
    if (const auto* holder = dynamic_cast<const QtWidgetHolder*>(owner))
        return holder->Widget();
    return QApplication::activeWindow();
}

}  // namespace plat
