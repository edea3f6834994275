#include "app/accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QWidget>
#include <utility>

namespace pelmora {
namespace {

constexpr char PictureProperty[] = "pelmoraPicture";
constexpr char ScreenProperty[] = "pelmoraScreen";
constexpr char StatusBarProperty[] = "pelmoraStatusBar";
constexpr char NotificationProperty[] = "pelmoraNotification";
constexpr char AnnouncerName[] = "Announcements";

std::function<void(QWidget*, const QString&)>& Observer() {
    static std::function<void(QWidget*, const QString&)> observer;
    return observer;
}

// The drawn widgets and the screens have no class of their own in Qt's eyes, and a
// plain widget reads as an empty panel; a property marks them. A window reads its
// title as its name.
QAccessibleInterface* MarkedInterface(const QString& /*className*/, QObject* object) {
    if (object == nullptr || !object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (widget->property(PictureProperty).toBool())
        return new QAccessibleWidget(widget, QAccessible::Graphic);
    if (widget->property(ScreenProperty).toBool())
        return new QAccessibleWidget(widget, QAccessible::Window);
    if (widget->property(StatusBarProperty).toBool())
        return new QAccessibleWidget(widget, QAccessible::StatusBar);
    if (widget->property(NotificationProperty).toBool())
        return new QAccessibleWidget(widget, QAccessible::Notification);
    return nullptr;
}

void InstallFactory() {
    static const bool installed = [] {
        QAccessible::installFactory(MarkedInterface);
        return true;
    }();
    (void)installed;
}

QGroupBox* EnclosingGroup(QWidget* control) {
    for (QWidget* w = control->parentWidget(); w != nullptr && !w->isWindow();
         w = w->parentWidget())
        if (auto* group = qobject_cast<QGroupBox*>(w))
            return group;
    return nullptr;
}

// The window's notification, made hidden on its first announcement. Inside a status
// bar Orca reads it without saying "notification" first.
QWidget* Notification(QWidget* window) {
    if (auto* bar =
            window->findChild<QWidget*>(QLatin1String(AnnouncerName), Qt::FindDirectChildrenOnly))
        return bar->findChild<QWidget*>();
    auto* bar = new QWidget(window);
    bar->setObjectName(QLatin1String(AnnouncerName));
    bar->setProperty(StatusBarProperty, true);
    bar->hide();
    auto* notification = new QWidget(bar);
    notification->setProperty(NotificationProperty, true);
    return notification;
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
    InstallFactory();
    picture->setProperty(PictureProperty, true);
    picture->setAccessibleName(name);
}

void MakeScreenWindow(QWidget* screen) {
    InstallFactory();
    screen->setProperty(ScreenProperty, true);
}

void Announce(QWidget* from, const QString& text) {
    if (from != nullptr && !text.isEmpty()) {
        InstallFactory();
        QWidget* notification = Notification(from->window());
        notification->setAccessibleName(text);
        QAccessibleEvent appears(notification, QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&appears);
    }
    if (Observer())
        Observer()(from, text);
}

void SetAnnouncementObserver(std::function<void(QWidget* from, const QString& text)> observer) {
    Observer() = std::move(observer);
}

}  // namespace pelmora
