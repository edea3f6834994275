#include "app/accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QWidget>

namespace pelmora {
namespace {

constexpr char PictureProperty[] = "pelmoraPicture";

// The drawn widgets have no class of their own in Qt's eyes; a property marks them.
QAccessibleInterface* PictureInterface(const QString& /*className*/, QObject* object) {
    if (object == nullptr || !object->isWidgetType() || !object->property(PictureProperty).toBool())
        return nullptr;
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Graphic);
}

QGroupBox* EnclosingGroup(QWidget* control) {
    for (QWidget* w = control->parentWidget(); w != nullptr && !w->isWindow();
         w = w->parentWidget())
        if (auto* group = qobject_cast<QGroupBox*>(w))
            return group;
    return nullptr;
}

}  // namespace

void Caption(QLabel* label, QWidget* control) {
    label->setBuddy(control);
}

void DescribeControlsByGroup(QWidget* form) {
    for (QWidget* control : form->findChildren<QWidget*>()) {
        // A list reads its group box as its caption already.
        if (control->focusPolicy() == Qt::NoFocus || !control->accessibleDescription().isEmpty() ||
            qobject_cast<QComboBox*>(control) != nullptr)
            continue;
        const QGroupBox* group = EnclosingGroup(control);
        if (group == nullptr || group->title().isEmpty())
            continue;
        // A list or an edit without a caption of its own is already named by its group.
        const QAccessibleInterface* read = QAccessible::queryAccessibleInterface(control);
        if (read != nullptr && read->text(QAccessible::Name) == group->title())
            continue;
        control->setAccessibleDescription(group->title());
    }
}

void MakePicture(QWidget* picture, const QString& name) {
    static const bool installed = [] {
        QAccessible::installFactory(PictureInterface);
        return true;
    }();
    (void)installed;
    picture->setProperty(PictureProperty, true);
    picture->setAccessibleName(name);
}

}  // namespace pelmora
