#include "app/admin/handouts.h"

#include <QBuffer>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QTranslator>
#include <algorithm>
#include <cstring>

#include "app/login_texts.h"
#include "model/csv.h"

namespace pelmora::admin {
namespace {

constexpr int Resolution = 300;  // dots per inch of the page's coordinates
constexpr int Columns = 2;
constexpr int Rows = 5;

int Millimetres(double mm) {
    return static_cast<int>(mm * Resolution / 25.4 + 0.5);
}

QFont SlipFont(QFont::StyleHint hint, int points, bool bold) {
    QFont font(hint == QFont::TypeWriter ? QStringLiteral("DejaVu Sans Mono")
                                         : QStringLiteral("DejaVu Sans"));
    font.setStyleHint(hint);
    font.setPointSize(points);
    font.setBold(bold);
    return font;
}

// The largest size up to `points` at which `text` fits `width`: a name or a password
// cut short would be no use on a slip. 32 characters fit at the smallest.
QFont FittedFont(QFont font, int points, const QString& text, int width,
                 const QPaintDevice* device) {
    for (int size = points; size >= 6; --size) {
        font.setPointSize(size);
        if (QFontMetrics(font, device).horizontalAdvance(text) <= width)
            break;
    }
    return font;
}

// One line of the slip, from `top` down; returns where the next one starts.
int DrawLine(QPainter& painter, const QRect& area, int top, const QFont& font,
             const QString& text) {
    const QFont fitted = FittedFont(font, font.pointSize(), text, area.width(), painter.device());
    painter.setFont(fitted);
    const QFontMetrics metrics(font, painter.device());
    const QRect line(area.left(), top, area.width(), metrics.height());
    painter.drawText(line, Qt::AlignLeft | Qt::AlignVCenter, text);
    return line.bottom() + 1;
}

// A label and its value on one line, the value in a typewriter face so that look-alike
// characters of a password can be told apart.
QFont FieldLabelFont() {
    return SlipFont(QFont::SansSerif, 10, false);
}

// The labels' column: wide enough for the longer caption ("Référence de session :").
int FieldLabelWidth(const HandoutTexts& texts, const QPaintDevice* device) {
    const QFontMetrics metrics(FieldLabelFont(), device);
    return std::max({Millimetres(36),
                     metrics.horizontalAdvance(texts.referenceCaption) + Millimetres(2),
                     metrics.horizontalAdvance(texts.passwordCaption) + Millimetres(2)});
}

int DrawField(QPainter& painter, const QRect& area, int top, int labelWidth, const QString& label,
              const QString& value) {
    const QFont labelFont = FieldLabelFont();
    const QFont valueFont = SlipFont(QFont::TypeWriter, 14, true);
    const int height = QFontMetrics(valueFont, painter.device()).height();
    painter.setFont(labelFont);
    painter.drawText(QRect(area.left(), top, labelWidth, height), Qt::AlignLeft | Qt::AlignVCenter,
                     label);
    const QRect valueArea(area.left() + labelWidth, top, area.width() - labelWidth, height);
    painter.setFont(FittedFont(valueFont, 14, value, valueArea.width(), painter.device()));
    painter.drawText(valueArea, Qt::AlignLeft | Qt::AlignVCenter, value);
    return top + height + Millimetres(1.5);
}

void DrawSlip(QPainter& painter, const QRect& cell, const HandoutSlip& slip,
              const HandoutTexts& texts) {
    const QRect area =
        cell.adjusted(Millimetres(8), Millimetres(7), -Millimetres(8), -Millimetres(5));
    const int labelWidth = FieldLabelWidth(texts, painter.device());
    int top = DrawLine(painter, area, area.top(), SlipFont(QFont::SansSerif, 14, true), slip.name) +
              Millimetres(3);
    top = DrawField(painter, area, top, labelWidth, texts.referenceCaption, slip.reference);
    top = DrawField(painter, area, top, labelWidth, texts.passwordCaption, slip.password);
    painter.setFont(SlipFont(QFont::SansSerif, 9, false));
    painter.drawText(QRect(area.left(), top + Millimetres(2), area.width(), area.bottom() - top),
                     Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, texts.startHint);
}

// Dashed lines between the slips, where the scissors go.
void DrawCutLines(QPainter& painter, const QSize& page) {
    QPen pen(QColor(150, 150, 150));
    pen.setStyle(Qt::DashLine);
    pen.setWidth(Millimetres(0.2));
    painter.setPen(pen);
    for (int c = 1; c < Columns; ++c)
        painter.drawLine(page.width() * c / Columns, 0, page.width() * c / Columns, page.height());
    for (int r = 1; r < Rows; ++r)
        painter.drawLine(0, page.height() * r / Rows, page.width(), page.height() * r / Rows);
    painter.setPen(Qt::black);
}

bool WritesPdfHandouts(int argc, char** argv) {
    if (argc < 2 || std::strcmp(argv[1], "create-sessions") != 0)
        return false;
    const QString option = QStringLiteral("--handouts");
    for (int i = 2; i < argc; ++i) {
        const QString argument = QString::fromLocal8Bit(argv[i]);
        QString value;
        if (argument == option && i + 1 < argc)
            value = QString::fromLocal8Bit(argv[i + 1]);
        else if (argument.startsWith(option + QLatin1Char('=')))
            value = argument.mid(option.size() + 1);
        if (value.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive))
            return true;
    }
    return false;
}

}  // namespace

HandoutTexts HandoutTextsIn(const QTranslator* catalogue) {
    const auto translated = [catalogue](const char* context, const char* source) {
        const QString text = catalogue ? catalogue->translate(context, source) : QString();
        return text.isEmpty() ? QString::fromUtf8(source) : text;
    };
    // A caption named in a sentence loses its colon ("Passwort:", "Mot de passe :").
    const auto named = [](QString caption) {
        caption = caption.trimmed();
        if (caption.endsWith(QLatin1Char(':')))
            caption.chop(1);
        return caption.trimmed();
    };
    HandoutTexts texts;
    texts.referenceCaption = translated(login_texts::Context, login_texts::ReferenceCaption);
    texts.passwordCaption = translated(login_texts::Context, login_texts::PasswordCaption);
    static const char* const hint = QT_TRANSLATE_NOOP(
        "pelmora::admin::Handouts", "Start Pelmora, fill in \"%1\" and \"%2\", and click \"%3\".");
    texts.startHint = translated("pelmora::admin::Handouts", hint)
                          .arg(named(texts.referenceCaption), named(texts.passwordCaption),
                               translated(login_texts::Context, login_texts::LoginButton));
    return texts;
}

QByteArray HandoutsCsv(const std::vector<HandoutSlip>& slips, const HandoutTexts& texts) {
    std::string text =
        "\xEF\xBB\xBF" + CsvLine({"name", "reference", "password", "how_to_start"}) + "\r\n";
    for (const HandoutSlip& s : slips)
        text += CsvLine({s.name.toStdString(), s.reference.toStdString(), s.password.toStdString(),
                         texts.startHint.toStdString()}) +
                "\r\n";
    return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

std::optional<QByteArray> HandoutsPdf(const std::vector<HandoutSlip>& slips,
                                      const HandoutTexts& texts, QString& error) {
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr) {
        error = QStringLiteral("no fonts can be loaded to write a PDF");
        return std::nullopt;
    }
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(Resolution);
        writer.setPageLayout(
            QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
        writer.setTitle(QStringLiteral("Pelmora session slips"));
        writer.setCreator(QStringLiteral("pelmora-admin"));
        QPainter painter;
        if (!painter.begin(&writer)) {
            error = QStringLiteral("the PDF could not be started");
            return std::nullopt;
        }
        const QSize page(writer.width(), writer.height());
        const std::size_t perPage = Columns * Rows;
        for (std::size_t i = 0; i < slips.size(); ++i) {
            const int place = static_cast<int>(i % perPage);
            if (place == 0) {
                if (i > 0)
                    writer.newPage();
                DrawCutLines(painter, page);
            }
            const int column = place % Columns;
            const int row = place / Columns;
            const QRect cell(page.width() * column / Columns, page.height() * row / Rows,
                             page.width() / Columns, page.height() / Rows);
            DrawSlip(painter, cell, slips[i], texts);
        }
        painter.end();
    }
    return pdf;
}

std::unique_ptr<QCoreApplication> MakeApplication(int& argc, char** argv) {
    if (!WritesPdfHandouts(argc, argv))
        return std::make_unique<QCoreApplication>(argc, argv);
    // A PDF needs no screen: a teacher may well run this over ssh.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Starting the platform warns of what a PDF never needs (no runtime folder under
    // sudo, for one); what stops the start is still said.
    static QtMessageHandler previous = nullptr;
    previous = qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext& context, const QString& message) {
            if (type == QtCriticalMsg || type == QtFatalMsg)
                previous(type, context, message);
        });
    auto application = std::make_unique<QGuiApplication>(argc, argv);
    qInstallMessageHandler(previous);
    return application;
}

}  // namespace pelmora::admin
