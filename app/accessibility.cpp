#include "app/accessibility.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>
#include <algorithm>

namespace pelmora {
namespace {

constexpr char PictureProperty[] = "pelmoraPicture";
constexpr char ScreenProperty[] = "pelmoraScreen";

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
    return nullptr;
}

void InstallFactory() {
    static const bool installed = [] {
        QAccessible::installFactory(MarkedInterface);
        return true;
    }();
    (void)installed;
}

constexpr char PasswordProperty[] = "pelmoraPassword";

// A password field with no text to read: with no text interface at all, the
// accessibility bridge drops the events that would carry each typed character, and
// there is no text a screen reader could ask for. Its role and state still say that
// it is a password field, so a screen reader does not echo the keys either.
class PasswordEditInterface : public QAccessibleWidget {
public:
    explicit PasswordEditInterface(QLineEdit* edit)
        : QAccessibleWidget(edit, QAccessible::EditableText) {}

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.passwordEdit = true;
        const bool readOnly = static_cast<const QLineEdit*>(widget())->isReadOnly();
        state.readOnly = readOnly;
        state.editable = !readOnly;
        return state;
    }

    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Value ? QString() : QAccessibleWidget::text(t);
    }
};

bool IsMarked(const QWidget* widget) {
    return widget->property(PictureProperty).toBool() || widget->property(ScreenProperty).toBool();
}

// A frame or a plain widget inside a screen only gathers controls: it reads as a
// panel. Read as a frame, a screen reader would take it for a window of its own (and
// one that is not showing, since no window manager knows it).
QAccessibleInterface* PanelOrPasswordInterface(const QString& className, QObject* object) {
    if (object == nullptr || !object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (widget->property(PasswordProperty).toBool()) {
        if (auto* edit = qobject_cast<QLineEdit*>(widget))
            return new PasswordEditInterface(edit);
    }
    const bool container =
        className == QLatin1String("QFrame") || className == QLatin1String("QWidget");
    // Qt's own parts (a list's viewport) keep what Qt gives them.
    if (!container || widget->isWindow() || IsMarked(widget) ||
        widget->objectName().startsWith(QLatin1String("qt_")))
        return nullptr;
    return new QAccessibleWidget(widget, QAccessible::Pane);
}

void InstallPanelAndPasswordFactory() {
    static const bool installed = [] {
        QAccessible::installFactory(PanelOrPasswordInterface);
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

// A control standing right in a group box has the box as its caption already, and a
// screen reader says it; a description would say the title once more.
bool IsLabelledBy(const QAccessibleInterface& control, const QWidget* group) {
    const auto labels = control.relations(QAccessible::Label);
    return std::any_of(labels.begin(), labels.end(),
                       [group](const auto& label) { return label.first->object() == group; });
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
        if (read != nullptr && IsLabelledBy(*read, group))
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
    InstallPanelAndPasswordFactory();
    screen->setProperty(ScreenProperty, true);
}

void MakePasswordEdit(QLineEdit* edit) {
    InstallPanelAndPasswordFactory();
    edit->setEchoMode(QLineEdit::Password);
    edit->setProperty(PasswordProperty, true);
    // An interface made before the edit was marked would still carry the text.
    QAccessibleInterface* made = QAccessible::queryAccessibleInterface(edit);
    if (made != nullptr && dynamic_cast<PasswordEditInterface*>(made) == nullptr)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

void SayChoiceWhenChanged(QComboBox* list) {
    // A screen reader finds a closed list's value as the selected item of the list
    // that drops down, which Qt selects only when it opens: it is kept selected here,
    // and the change of selection is what the screen reader announces. Qt also reports
    // the new item as a value change, which the desktop's bridge drops for a list (it
    // has no numeric value); the list is named by its item on this platform, so the
    // change of name is told as well.
    const auto selectChoice = [list] {
        QItemSelectionModel* selection = list->view()->selectionModel();
        const QModelIndex choice = list->model()->index(list->currentIndex(), list->modelColumn());
        if (selection != nullptr && choice.isValid())
            selection->select(choice, QItemSelectionModel::ClearAndSelect);
    };
    selectChoice();
    QObject::connect(list, &QComboBox::currentIndexChanged, list, [list, selectChoice] {
        selectChoice();
        QAccessibleEvent renamed(list, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&renamed);
    });
}

void NameButtonsWithoutPadding(QWidget* form) {
    for (QAbstractButton* button : form->findChildren<QAbstractButton*>()) {
        const QString caption = button->text();
        if (button->accessibleName().isEmpty() && caption.trimmed() != caption)
            button->setAccessibleName(caption.trimmed());
    }
}

}  // namespace pelmora
