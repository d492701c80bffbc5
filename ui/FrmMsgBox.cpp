/*
 * Shows a modal message in a box that grows to fit its text and hands back which button was
 * chosen. The constructor lays out every control at its design place with icons and buttons
 * hidden; the first show then runs prepare, which reads the label's text, Knop and Jump, so those
 * must be set before it. Keys do not go to the buttons: an event filter on the form and on an
 * off-form text box passes each key press to handleKey. Clicks and keys both end in press, which
 * records the answer in Pressed and closes the box, or in openJump, which leaves it waiting.
 */
#include "ui/FrmMsgBox.h"

#include "ui/MessageIcons.h"
#include "ui/ShowMessage.h"

#include "core/Language.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QFontMetricsF>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <cmath>

namespace kdt {

namespace {

// The controls' places in twips: left, top, width, height.
struct Place {
    int left, top, width, height;
};
// OK and Yes share the left place, No and Cancel the right one, so showButtons may show only one
// pair at a time.
constexpr Place kForm{0, 0, 5580, 1905};
constexpr Place kLabel{1080, 240, 4215, 855};
constexpr Place kIcon{360, 120, 480, 480};
constexpr Place kRule{240, 1080, 5055, 135};
constexpr Place kGaNaar{240, 1320, 1335, 435};
constexpr Place kLeftButton{2280, 1320, 1455, 435};
constexpr Place kRightButton{3840, 1320, 1455, 435};

// A widget that reports no screen is measured against the primary one, so callers need no null
// check for that case.
QScreen* screenOf(const QWidget* widget) {
    QScreen* screen = widget->screen();
    return screen ? screen : QGuiApplication::primaryScreen();
}

double lineWidth(const QFontMetricsF& metrics, const QString& text) {
    return metrics.horizontalAdvance(text);
}

// The key of a caption's underlined letter ("&Oui" gives O), or 0 without one.
int mnemonicKey(const QString& caption) {
    // Only the first ampersand counts, and a doubled one is a literal "&" that underlines nothing.
    // Upper case is needed because Qt's key codes for A to Z are the capital letters' codes.
    const qsizetype at = caption.indexOf(QLatin1Char('&'));
    if (at < 0 || at + 1 >= caption.size() || caption.at(at + 1) == QLatin1Char('&'))
        return 0;
    return caption.at(at + 1).toUpper().unicode();
}

} // namespace

// The window hints leave a title bar without a close button, in line with closeEvent, which
// refuses a close before an answer is given.
FrmMsgBox::FrmMsgBox(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("FrmMsgBox"));
    setModal(true);
    QFont formFont(QStringLiteral("Tahoma"));
    formFont.setPointSizeF(9);
    setFont(formFont);

    auto place = [this](QWidget* w, const Place& p) {
        w->setGeometry(twips(p.left), twips(p.top), twips(p.width), twips(p.height));
    };

    label = new QLabel(this);
    label->setObjectName(QStringLiteral("label"));
    QFont labelFont(QStringLiteral("Tahoma"));
    labelFont.setPointSizeF(11.25);
    label->setFont(labelFont);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setTextFormat(Qt::PlainText);
    place(label, kLabel);

    // The pixmap is drawn at the size of its label, 32 pixels at 96 dots per inch, so nothing has
    // to be scaled.
    const int iconSize = twips(kIcon.width);
    auto icon = [&](const char* name, MessageIcon kind) {
        auto* picture = new QLabel(this);
        picture->setObjectName(QLatin1String(name));
        picture->setPixmap(messageIconPixmap(kind, iconSize));
        place(picture, kIcon);
        picture->hide();
        return picture;
    };
    imgInformation = icon("imgInformation", MessageIcon::Information);
    imgCritical = icon("imgCritical", MessageIcon::Critical);
    imgExclamation = icon("imgExclamation", MessageIcon::Exclamation);
    imgQuestion = icon("imgQuestion", MessageIcon::Question);

    Lijn = new QFrame(this);
    Lijn->setObjectName(QStringLiteral("Lijn"));
    Lijn->setFrameShape(QFrame::HLine);
    Lijn->setFrameShadow(QFrame::Sunken);
    place(Lijn, kRule);

    auto button = [&](const char* name, const QString& caption, const Place& p, bool bold,
                      MessageButton answer) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(QLatin1String(name));
        QFont f = b->font();
        f.setBold(bold);
        b->setFont(f);
        // Without focus or auto-default a button cannot take the keyboard from keyCatcher_, nor
        // can the dialog press one on Enter; handleKey alone decides what a key does.
        b->setFocusPolicy(Qt::NoFocus);
        b->setAutoDefault(false);
        place(b, p);
        b->hide();
        if (answer != MsgNone)
            connect(b, &QPushButton::clicked, this, [this, answer] { press(answer); });
        return b;
    };
    // The box's own captions are Dutch while the desk shows its built-in texts; a language of
    // the desk gives them in that language.
    const bool builtIn = WorkstationLanguage().isEmpty();
    auto caption = [builtIn](const char* dutch, const QString& translated) {
        return builtIn ? QString::fromUtf8(dutch) : translated;
    };
    cmdGaNaar = button("cmdGaNaar", caption("Zie...", tr("See...")), kGaNaar, false, MsgNone);
    connect(cmdGaNaar, &QPushButton::clicked, this, &FrmMsgBox::openJump);
    cmdOK = button("cmdOK", caption("OK", tr("OK")), kLeftButton, true, MsgOk);
    cmdJa = button("cmdJa", caption("&Ja", tr("&Yes")), kLeftButton, true, MsgYes);
    cmdNee = button("cmdNee", caption("&Nee", tr("&No")), kRightButton, true, MsgNo);
    cmdAnnuleer =
        button("cmdAnnuleer", caption("Annuleer", tr("Cancel")), kRightButton, true, MsgCancel);

    // Off the form: it holds the focus so that every key reaches the form.
    keyCatcher_ = new QLineEdit(this);
    keyCatcher_->setObjectName(QStringLiteral("txtFocus"));
    keyCatcher_->setMaxLength(1);
    // At 96 dots per inch this is a 20 pixel box at -40, -40: out of sight, yet not hidden, since
    // a hidden widget cannot hold the focus.
    keyCatcher_->setGeometry(-twips(600), -twips(600), twips(300), twips(300));
    keyCatcher_->installEventFilter(this);
    installEventFilter(this);

    setFixedSize(twips(kForm.width), twips(kForm.height));
}

// A twip is 1/1440 inch: at 96 dots per inch the form's 5580 by 1905 becomes 372 by 127 pixels.
// Heights use the horizontal density too, which keeps the proportions.
int FrmMsgBox::twips(int value) const {
    return int(std::lround(value * screenOf(this)->logicalDotsPerInchX() / 1440.0));
}

QStringList FrmMsgBox::fitLines(const QString& message, const QFont& font, int labelWidth) {
    const QFontMetricsF metrics(font);
    QStringList shown;
    // "\r\n" stands first in the pattern so that the pair counts as one break, not two.
    const QStringList lines = message.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
    for (const QString& line : lines) {
        if (lineWidth(metrics, line) <= labelWidth) {
            shown << line;
            continue;
        }
        QString gathered;
        const QStringList words = line.split(QLatin1Char(' '));
        for (const QString& word : words) {
            // The space after the word is measured too, so a wrapped line fits with its trailing
            // space. Words are never split.
            if (lineWidth(metrics, gathered + word + QLatin1Char(' ')) > labelWidth) {
                shown << gathered;
                gathered = word;
            } else {
                gathered += word;
            }
            gathered += QLatin1Char(' ');
        }
        shown << gathered;
    }
    return shown;
}

void FrmMsgBox::fitText() {
    const QString message = label->text();
    const QFontMetricsF metrics(label->font());
    const QRect screen = screenOf(this)->geometry();

    double widest = 0;
    for (const QString& line : message.split(QRegularExpression(QStringLiteral("\r\n|\r|\n"))))
        widest = qMax(widest, lineWidth(metrics, line));
    int grow = 0;
    if (widest > label->width()) {
        // The cap keeps the box narrower than the screen. At 96 dots per inch the label is 281
        // pixels wide: on a 1920 pixel screen a 500 pixel line gives grow 219, and a 3000 pixel
        // line is held to 1520 and wrapped. Short text never narrows the box.
        const int w = qMin(int(std::ceil(widest)), screen.width() - twips(6000));
        grow = qMax(0, w - label->width());
    }
    label->resize(label->width() + grow, label->height());

    const QStringList lines = fitLines(message, label->font(), label->width());
    // The wrapped text must be in the label before its sizeHint is read below, or the height would
    // be that of the unwrapped message.
    label->setText(lines.join(QLatin1Char('\n')));

    // The label's own measure also counts its margins and the last line's descent. Half a line
    // below the text keeps it clear of the rule, which the design lets overlap the label.
    const int clearance = int(std::ceil(metrics.lineSpacing() / 2));
    // With a line spacing of 18 and five lines, 90 plus 9 clearance makes 99 (if the size hint is
    // no larger); against a 57 pixel label, taller becomes 42.
    int h = qMax(int(std::ceil(lines.size() * metrics.lineSpacing())), label->sizeHint().height()) +
            clearance;
    int taller = 0;
    if (h > label->height()) {
        if (h > screen.height())
            h = screen.height() - twips(1000);
        taller = qMax(0, h - label->height());
    }
    label->resize(label->width(), label->height() + taller);

    // Half the extra height keeps the icon level with the middle of the text, while the rule and
    // buttons below move down by all of it.
    for (QLabel* picture : {imgInformation, imgCritical, imgExclamation, imgQuestion})
        picture->move(picture->x(), picture->y() + taller / 2);
    for (QWidget* w :
         std::initializer_list<QWidget*>{Lijn, cmdGaNaar, cmdOK, cmdJa, cmdNee, cmdAnnuleer})
        w->move(w->x(), w->y() + taller);
    // cmdGaNaar is left out: it stays at the left edge while the answers follow the right one.
    for (QPushButton* b : {cmdOK, cmdJa, cmdNee, cmdAnnuleer})
        b->move(b->x() + grow, b->y());
    Lijn->resize(Lijn->width() + grow, Lijn->height());
    setFixedSize(width() + grow, height() + taller);
}

void FrmMsgBox::showButtons() {
    cmdGaNaar->setVisible(Jump != nullptr);
    if (Knop & MsgYesNo) {
        cmdJa->show();
        cmdNee->show();
    } else if (Knop & MsgOkCancel) {
        cmdAnnuleer->show();
        cmdOK->show();
    } else {
        // A lone OK takes the right-hand place, which fitText has already shifted.
        cmdOK->move(cmdAnnuleer->pos());
        cmdOK->show();
    }
}

void FrmMsgBox::showIcon() {
    // Question and critical together give the exclamation icon, so this pair is tested before
    // critical alone. With none of these flags no icon appears.
    if (Knop & MsgQuestion)
        ((Knop & MsgCritical) ? imgExclamation : imgQuestion)->show();
    else if (Knop & MsgCritical)
        imgCritical->show();
    else if (Knop & MsgInformation)
        imgInformation->show();
}

void FrmMsgBox::centreOnScreen() {
    const QRect screen = screenOf(this)->geometry();
    move(screen.center() - rect().center());
}

// Runs once, because fitText starts from the label's current text and size and would otherwise
// work on its own result. Centring comes last as it needs the final size.
void FrmMsgBox::prepare() {
    if (prepared_)
        return;
    prepared_ = true;
    fitText();
    showButtons();
    showIcon();
    centreOnScreen();
}

void FrmMsgBox::showEvent(QShowEvent* event) {
    prepare();
    QDialog::showEvent(event);
    keyCatcher_->setFocus();
}

bool FrmMsgBox::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        // The result is ignored on purpose of the filter: unknown keys are swallowed as well, so
        // neither the text box nor QDialog's own Escape and Enter handling sees them.
        handleKey(static_cast<QKeyEvent*>(event)->key());
        return true;
    }
    if (event->type() == QEvent::ShortcutOverride) {
        // Keys are the form's: no shortcut elsewhere in the program takes them.
        event->accept();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

bool FrmMsgBox::handleKey(int key) {
    // isHidden tells whether the button itself was hidden; isVisible would also be false while the
    // form is not on screen.
    auto shown = [](QPushButton* b) { return !b->isHidden(); };
    // J, N and Z always answer; in another language the underlined letters of the captions
    // shown answer too.
    if (key != Qt::Key_J && key == mnemonicKey(cmdJa->text()))
        key = Qt::Key_J;
    else if (key != Qt::Key_N && shown(cmdNee) && key == mnemonicKey(cmdNee->text()))
        key = Qt::Key_N;
    // Enter answers only where OK is shown, so a Yes/No question needs a deliberate choice. Escape
    // takes No, then Cancel, then OK, whichever is shown first in that order.
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (shown(cmdOK))
            press(MsgOk);
        break;
    case Qt::Key_Escape:
        if (shown(cmdNee))
            press(MsgNo);
        else if (shown(cmdAnnuleer))
            press(MsgCancel);
        else if (shown(cmdOK))
            press(MsgOk);
        break;
    case Qt::Key_J:
        if (shown(cmdJa))
            press(MsgYes);
        else if (shown(cmdOK))
            press(MsgOk);
        break;
    case Qt::Key_N:
        if (shown(cmdNee))
            press(MsgNo);
        break;
    case Qt::Key_Z:
        if (shown(cmdGaNaar))
            openJump();
        break;
    default:
        return false;
    }
    return true;
}

// Pressed is set before done, as closeEvent turns down a close while it is still MsgNone. The
// answer is also the dialog's result, which exec returns.
void FrmMsgBox::press(MessageButton answer) {
    Pressed = answer;
    done(answer);
}

// Both branches return only when the opened screen is gone, and the message box is then still
// waiting for its answer.
void FrmMsgBox::openJump() {
    if (!Jump)
        return;
    if (auto* dialog = qobject_cast<QDialog*>(Jump)) {
        dialog->exec();
        return;
    }
    // The message box is modal and would block an ordinary window, so the screen is made modal
    // itself, before it is shown, since a visible window does not take up the change.
    Jump->setWindowModality(Qt::ApplicationModal);
    Jump->show();
    QEventLoop loop;
    // Jump is tested again on each turn, and WaitForMoreEvents sleeps between events instead of
    // spinning.
    while (Jump && Jump->isVisible())
        loop.processEvents(QEventLoop::WaitForMoreEvents);
}

void FrmMsgBox::closeEvent(QCloseEvent* event) {
    // Only its buttons close the box.
    if (Pressed == MsgNone)
        event->ignore();
    else
        QDialog::closeEvent(event);
}

} // namespace kdt
