// What a language does to the texts of a screen: every text shown comes from a
// finished translation of the language's catalogue, fits its control at the control's
// own font, runs into nothing beside it, and no two controls shown together share an
// accelerator letter.
#pragma once

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFrame>
#include <QGroupBox>
#include <QHash>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QStyleOptionGroupBox>
#include <QXmlStreamReader>
#include <algorithm>
#include <vector>

#include "app/screen_form.h"

namespace pelmora::testing {

// Runs of two or more letters: the words a reader would see as words.
inline QStringList WordsOf(const QString& text) {
    QStringList words;
    QString word;
    for (const QChar c : text + QLatin1Char(' ')) {
        if (c.isLetter()) {
            word += c;
            continue;
        }
        if (word.size() >= 2)
            words << word.toCaseFolded();
        word.clear();
    }
    return words;
}

// One language's catalogue as its translators left it (the .ts file, not the compiled
// one, which also carries translations not yet marked finished).
class Catalogue {
public:
    explicit Catalogue(const QString& tsPath) {
        QFile file(tsPath);
        if (!file.open(QIODevice::ReadOnly))
            return;
        QXmlStreamReader xml(&file);
        QString source;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            if (xml.name() == QLatin1String("source")) {
                source = TextOf(xml);
            } else if (xml.name() == QLatin1String("translation")) {
                const QString kind = xml.attributes().value(QLatin1String("type")).toString();
                const QString translation = TextOf(xml);
                if (kind != QLatin1String("vanished") && kind != QLatin1String("obsolete"))
                    Add(source, translation, kind.isEmpty() && !translation.isEmpty());
            }
        }
        loaded = !xml.hasError() && !sources.isEmpty();
    }

    bool Loaded() const { return loaded; }

    // The sources whose translation is missing or not yet marked finished; a word that
    // reads the same in both languages is a finished translation too.
    const QStringList& Unfinished() const { return unfinished; }

    // Why `text`, shown on a screen, does not come from a finished translation; empty
    // when it does. Words of `userData` (names, references) are the user's own.
    QString Untranslated(const QString& text, const QStringList& userData) const {
        if (WordsOf(text).isEmpty() || finishedTranslations.contains(text) ||
            userData.contains(text))
            return {};
        const auto source = sources.constFind(text);
        if (source != sources.constEnd())
            return *source ? QStringLiteral("left in English")
                           : QStringLiteral("its translation is not finished");
        // Unit symbols read the same in every language.
        const QStringList ownWords =
            WordsOf(userData.join(QLatin1Char(' ')) + QStringLiteral(" ml µl mg nm"));
        for (const QString& word : WordsOf(text))
            if (!words.contains(word) && !ownWords.contains(word))
                return QStringLiteral("the word \"%1\" is in no finished translation").arg(word);
        return {};
    }

private:
    // The element's text, with the control characters lupdate writes as <byte value="xd"/>.
    static QString TextOf(QXmlStreamReader& xml) {
        QString text;
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isCharacters())
                text += xml.text();
            else if (xml.isStartElement() && xml.name() == QLatin1String("byte"))
                text +=
                    QChar(xml.attributes().value(QLatin1String("value")).mid(1).toInt(nullptr, 16));
            else if (xml.isEndElement() && xml.name() == QLatin1String("numerusform"))
                text += QLatin1Char('\n');  // each plural form counts, not the first alone
            else if (xml.isEndElement() && xml.name() != QLatin1String("byte"))
                break;
        }
        return text;
    }

    void Add(const QString& source, const QString& translation, bool finished) {
        // A source shown as it stands is wrong where it needs a translation, or where
        // its translation, the same words, is not yet marked finished.
        sources[source] = sources.value(source, false) || (finished && translation != source);
        if (!finished) {
            unfinished << source;
            return;
        }
        finishedTranslations.insert(translation);
        for (const QString& word : WordsOf(translation))
            words.insert(word);
    }

    QHash<QString, bool> sources;  // true: a finished translation differs from the source
    QSet<QString> finishedTranslations;
    QSet<QString> words;
    QStringList unfinished;
    bool loaded = false;
};

// A text as a control shows it: the room it needs with the control's own margins, the
// room the control gives it, and where it is drawn in the parent.
struct ShownText {
    QWidget* control = nullptr;
    QString text;
    QSize needed;
    QSize available;
    QRect area;
};

inline QSize PushButtonNeeds(QPushButton* button) {
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    if (button->autoDefault())
        option.features |= QStyleOptionButton::AutoDefaultButton;
    // A wide content keeps the style's smallest button width out of the margins.
    constexpr int Wide = 1000;
    const QSize text = button->fontMetrics().size(Qt::TextShowMnemonic, button->text());
    return button->style()->sizeFromContents(QStyle::CT_PushButton, &option, text + QSize(Wide, 0),
                                             button) -
           QSize(Wide, 0);
}

// A check box's or radio button's text starts right of its indicator; the space the
// style leaves around the whole control for the focus frame is not the text's.
inline QSize CheckableNeeds(QAbstractButton* button) {
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const auto element = qobject_cast<QRadioButton*>(button) != nullptr
                             ? QStyle::SE_RadioButtonContents
                             : QStyle::SE_CheckBoxContents;
    const QRect contents = button->style()->subElementRect(element, &option, button);
    const QSize text = button->fontMetrics().size(Qt::TextShowMnemonic, button->text());
    return {contents.left() + text.width(), text.height()};
}

inline QSize LabelNeeds(QLabel* label) {
    if (label->wordWrap() && dynamic_cast<TextBlockLabel*>(label) == nullptr) {
        const int width = label->contentsRect().width();
        const QRect bounds =
            label->fontMetrics().boundingRect(QRect(0, 0, width, QWIDGETSIZE_MAX),
                                              Qt::TextWordWrap | label->alignment(), label->text());
        return bounds.size().grownBy(label->contentsMargins());
    }
    // A text block measures its lines at its own pitch, wrapped at its width; a line
    // not wrapped fits when its advance, rounded as the font rounds it, does.
    QSize needed = label->sizeHint();
    if (!label->wordWrap()) {
        int widest = 0;
        // A label with a buddy shows its accelerator underlined, without the "&".
        const bool mnemonic = label->buddy() != nullptr;
        for (const QString& line : label->text().split(QLatin1Char('\n')))
            widest = std::max(
                widest, mnemonic ? label->fontMetrics().size(Qt::TextShowMnemonic, line).width()
                                 : label->fontMetrics().horizontalAdvance(line));
        const QMargins margins = label->contentsMargins();
        needed.setWidth(widest + margins.left() + margins.right());
    }
    return needed;
}

inline QStyleOptionGroupBox GroupBoxOption(QGroupBox* box, const QString& title) {
    QStyleOptionGroupBox option;
    option.initFrom(box);
    option.text = title;
    option.lineWidth = 1;
    option.textAlignment = box->alignment();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    if (box->isFlat())
        option.features |= QStyleOptionFrame::Flat;
    return option;
}

// The group box's title, in the box's own coordinates.
inline QRect GroupTitleRect(QGroupBox* box, const QString& title) {
    const QStyleOptionGroupBox option = GroupBoxOption(box, title);
    return box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel,
                                        box);
}

inline QSize ComboItemNeeds(QComboBox* list, const QString& item, int* fieldWidth) {
    QStyleOptionComboBox option;
    option.initFrom(list);
    option.editable = list->isEditable();
    option.frame = list->hasFrame();
    option.currentText = item;
    option.subControls = QStyle::SC_All;
    *fieldWidth =
        list->style()
            ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list)
            .width();
    // The style draws the chosen item one pixel in from each side of the field.
    return {list->fontMetrics().horizontalAdvance(item) + 2, list->fontMetrics().height()};
}

inline int LineEditTextWidth(QLineEdit* edit) {
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.lineWidth = edit->hasFrame()
                           ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit)
                           : 0;
    option.state |= QStyle::State_Sunken;
    const QRect contents =
        edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
    // The edit keeps two pixels clear on either side of its text.
    return contents.marginsRemoved(edit->textMargins()).width() - 2 * 2;
}

// The texts `w` shows (a list shows each of its items in turn), with their places.
inline std::vector<ShownText> TextsOf(QWidget* w, const QStringList& userData) {
    const QRect place = w->geometry();
    if (auto* label = qobject_cast<QLabel*>(w)) {
        if (label->text().isEmpty() || !label->pixmap().isNull())
            return {};
        const QSize needed = LabelNeeds(label);
        return {{w, label->text(), needed, label->size(),
                 QStyle::alignedRect(label->layoutDirection(), label->alignment(), needed, place)}};
    }
    if (auto* button = qobject_cast<QPushButton*>(w)) {
        if (button->text().isEmpty())
            return {};
        return {{w, button->text(), PushButtonNeeds(button), button->size(), place}};
    }
    if (qobject_cast<QCheckBox*>(w) != nullptr || qobject_cast<QRadioButton*>(w) != nullptr) {
        auto* button = static_cast<QAbstractButton*>(w);
        const QSize needed = CheckableNeeds(button);
        return {{w, button->text(), needed, w->size(),
                 QRect(place.topLeft(), QSize(needed.width(), place.height()))}};
    }
    if (auto* box = qobject_cast<QGroupBox*>(w)) {
        if (box->title().isEmpty())
            return {};
        const QRect title = GroupTitleRect(box, box->title());
        // The frame indents the title as far from the right as from the left.
        const int indent = GroupTitleRect(box, QStringLiteral("X")).left();
        return {{w, box->title(), title.size(), QSize(box->width() - 2 * indent, title.height()),
                 title.translated(place.topLeft())}};
    }
    if (auto* list = qobject_cast<QComboBox*>(w)) {
        std::vector<ShownText> items;
        for (int i = 0; i < list->count(); ++i) {
            int field = 0;
            const QSize needed = ComboItemNeeds(list, list->itemText(i), &field);
            items.push_back({w, list->itemText(i), needed, QSize(field, needed.height()), place});
        }
        return items;
    }
    if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        // Only what the program writes into an edit, not what the user typed.
        if (edit->echoMode() != QLineEdit::Normal || WordsOf(edit->text()).isEmpty() ||
            userData.contains(edit->text()))
            return {};
        const QSize needed(edit->fontMetrics().horizontalAdvance(edit->text()),
                           edit->fontMetrics().height());
        return {{w, edit->text(), needed, QSize(LineEditTextWidth(edit), edit->height()), place}};
    }
    return {};
}

inline QString NameOf(const QWidget* w) {
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                     : w->objectName();
}

inline QString Quoted(const QString& text) {
    QString shown = text;
    shown.replace(QLatin1String("\r"), QLatin1String("\\r"))
        .replace(QLatin1String("\n"), QLatin1String("\\n"));
    return QLatin1Char('"') + shown + QLatin1Char('"');
}

inline QString SizeText(QSize size) {
    return QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
}

// A frame drawn around other controls: a bevel, a panel or a group box.
inline bool IsFrameAround(const QWidget* w) {
    if (qobject_cast<const QGroupBox*>(w) != nullptr)
        return true;
    const auto* frame = qobject_cast<const QFrame*>(w);
    return frame != nullptr && frame->metaObject() == &QFrame::staticMetaObject &&
           frame->frameShape() != QFrame::NoFrame;
}

// Where a child's text may go: inside the frame line, below a group box's title.
inline QRect InsideOf(const QWidget* parent) {
    if (const auto* frame = qobject_cast<const QFrame*>(parent))
        return frame->contentsRect();
    if (qobject_cast<const QGroupBox*>(parent) != nullptr)
        return parent->rect().adjusted(1, 1, -1, -1);
    return parent->rect();
}

// The texts of the visible children of `parent` that do not fit, run into a sibling,
// across a frame line or out of their parent.
inline QStringList CrowdedTexts(QWidget* parent, const QStringList& userData) {
    struct Occupied {
        QString name;
        QRect area;
        const ShownText* text;
    };
    std::vector<ShownText> texts;
    std::vector<QWidget*> frames;
    std::vector<Occupied> others;
    for (QWidget* child : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!child->isVisibleTo(parent))
            continue;
        if (IsFrameAround(child)) {
            frames.push_back(child);
            if (auto* box = qobject_cast<QGroupBox*>(child))
                for (ShownText& t : TextsOf(box, userData))
                    texts.push_back(t);
            continue;
        }
        std::vector<ShownText> own = TextsOf(child, userData);
        const bool textControl = !own.empty() && qobject_cast<QComboBox*>(child) == nullptr &&
                                 qobject_cast<QLineEdit*>(child) == nullptr;
        if (!textControl) {
            const auto* label = qobject_cast<const QLabel*>(child);
            if (label == nullptr || !label->pixmap().isNull())
                others.push_back({NameOf(child), child->geometry(), nullptr});
        }
        for (ShownText& t : own)
            texts.push_back(t);
    }
    if (auto* box = qobject_cast<QGroupBox*>(parent); box != nullptr && !box->title().isEmpty())
        others.push_back({QStringLiteral("the title of ") + NameOf(box),
                          GroupTitleRect(box, box->title()), nullptr});

    QStringList problems;
    const auto report = [&problems](const ShownText& t, const QString& what) {
        problems << NameOf(t.control) + QLatin1Char(' ') + Quoted(t.text) + QStringLiteral(": ") +
                        what;
    };
    for (const ShownText& t : texts) {
        if (t.needed.width() > t.available.width() || t.needed.height() > t.available.height())
            report(
                t,
                QStringLiteral("needs %1, has %2").arg(SizeText(t.needed), SizeText(t.available)));
    }
    // Only a control that shows one text stands in its siblings' way.
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const ShownText& t = texts[i];
        if (qobject_cast<QComboBox*>(t.control) != nullptr ||
            qobject_cast<QLineEdit*>(t.control) != nullptr)
            continue;
        if (!InsideOf(parent).contains(t.area))
            report(t, QStringLiteral("runs out of ") + NameOf(parent));
        for (const Occupied& other : others)
            if (other.area.intersects(t.area))
                report(t, QStringLiteral("runs into ") + other.name);
        for (std::size_t j = i + 1; j < texts.size(); ++j) {
            const ShownText& u = texts[j];
            if (u.control != t.control && qobject_cast<QComboBox*>(u.control) == nullptr &&
                qobject_cast<QLineEdit*>(u.control) == nullptr && u.area.intersects(t.area))
                report(t, QStringLiteral("runs into ") + NameOf(u.control) + QLatin1Char(' ') +
                              Quoted(u.text));
        }
        for (QWidget* frame : frames) {
            if (frame == t.control || !frame->geometry().intersects(t.area))
                continue;
            const QRect inside = InsideOf(frame).translated(frame->pos());
            if (!inside.contains(t.area))
                report(t, QStringLiteral("runs across the frame of ") + NameOf(frame));
        }
    }
    return problems;
}

}  // namespace pelmora::testing
