#include "about/tfabout.h"

#include "kalvexversion.h"
#include "widgets/contrast.h"
#include "widgets/dialogcaption.h"
#include "widgets/placement.h"
#include "widgets/systemfont.h"

#include <QAccessible>
#include <QApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QHash>
#include <QIcon>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QWindow>

// Built into the program and decoded by Qt itself, without loading an
// image-format plugin.
namespace pictures {
#include "../../resources/company.xpm"
} // namespace pictures

namespace {

// The word marks of the logo, KALVEX with its shadow and EURO-DM, in the
// picture's pixels. Unlike the calculator drawn beside them, which brings
// its own ground, they stand on the panel.
constexpr QRect wordmarks[] = {QRect(QPoint(76, 6), QPoint(181, 27)),
                               QRect(QPoint(76, 42), QPoint(157, 55))};

// The logo with its word marks in ink readable on `ground`, by the rule the
// key captions follow: on the default palette every pixel is the picture's.
QPixmap logo(const QColor &ground)
{
    QImage picture = QImage(pictures::company)
                         .convertToFormat(QImage::Format_ARGB32);
    QHash<QRgb, QRgb> inks;
    for (const QRect &marks : wordmarks)
        for (int y = marks.top(); y <= marks.bottom(); ++y)
            for (int x = marks.left(); x <= marks.right(); ++x) {
                const QRgb pixel = picture.pixel(x, y);
                if (qAlpha(pixel) == 0)
                    continue;
                auto ink = inks.find(pixel);
                if (ink == inks.end())
                    ink = inks.insert(pixel, readableink(QColor(pixel), ground).rgb());
                picture.setPixel(x, y, *ink);
            }
    return QPixmap::fromImage(picture);
}

QLabel *textlabel(QWidget *panel, int top)
{
    auto *label = new QLabel(panel);
    label->setTextFormat(Qt::PlainText);
    label->move(10, top);
    return label;
}

void settext(QLabel *label, const QString &text)
{
    // The label is exactly as wide and high as its one line of text, so
    // every line starts at the same left edge.
    label->setText(text);
    label->adjustSize();
}


// While it is alive, nothing reaches a screen reader. The box is made at
// start and stays hidden until About: a screen reader that heard of every
// text and name it is given would make its whole tree for nothing, and
// asks for it when the box is shown.
class QuietAccessibility final {
public:
    QuietAccessibility() : previous_(QAccessible::installUpdateHandler([](QAccessibleEvent *) {}))
    {
    }
    ~QuietAccessibility() { QAccessible::installUpdateHandler(previous_); }
    QuietAccessibility(const QuietAccessibility &) = delete;
    QuietAccessibility &operator=(const QuietAccessibility &) = delete;

private:
    QAccessible::UpdateHandler previous_;
};

} // namespace

Tfabout::Tfabout(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint | Qt::WindowStaysOnTopHint)
{
    const QuietAccessibility quiet;
    setWindowTitle(tr("About Kalvex"));
    setFixedSize(272, 356);
    setFont(systemfont(11, false));

    Panel1 = new QFrame(this);
    Panel1->setFrameStyle(QFrame::Box | QFrame::Sunken); // etched, two pixels
    Panel1->setLineWidth(1);
    Panel1->setMidLineWidth(0);
    Panel1->setGeometry(6, 8, 260, 305);

    company = new QLabel(Panel1);
    company->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    company->setGeometry(34, 16, 192, 64);
    drawlogo();
    company->setAccessibleName(tr("Kalvex logo"));
    company->setAccessibleDescription(
        tr("A pocket calculator showing a euro sign, beside the words KALVEX and EURO-DM"));

    prognameversion = textlabel(Panel1, 102);
    prognameversion->setFont(systemfont(13, true));
    l0 = textlabel(Panel1, 130);
    l1 = textlabel(Panel1, 155);
    L2 = textlabel(Panel1, 180);
    L3 = textlabel(Panel1, 205);
    L4 = textlabel(Panel1, 230);
    L5 = textlabel(Panel1, 255);

    Okbtn = new QPushButton(tr("OK"), this);
    Okbtn->setGeometry(101, 322, 70, 24);
    Okbtn->setAccessibleName(Okbtn->text());
    Okbtn->setDefault(true);
    Okbtn->setAccessibleDescription(tr("Closes the about box"));
    connect(Okbtn, &QPushButton::clicked, this, &Tfabout::OkbtnClick);

    l6 = textlabel(Panel1, 280);

    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this,
            &Tfabout::applicationstatechanged);

    FormCreate();
}

void Tfabout::FormCreate()
{
    settext(prognameversion, tr("Kalvex Version %1").arg(QLatin1String(kalvexversion)));
    settext(l0, tr("Copyright \u00A9 2001 The Kalvex Authors"));
    settext(l1, tr("Kalvex is free software under the MIT License."));
    settext(L2, tr("Homepage: %1").arg(QStringLiteral("https://www.example.org/kalvex")));
    settext(L3, tr("Homepage: %1").arg(QStringLiteral("https://kalvex.example.org")));
    settext(L4, tr("E-mail: %1").arg(QStringLiteral("kalvex@example.org")));
    settext(L5, tr("E-mail: %1").arg(QStringLiteral("help@kalvex.example.org")));
    settext(l6, tr("Need a program written? We take on work."));
}

void Tfabout::OkbtnClick()
{
    close();
}

void Tfabout::setVisible(bool visible)
{
    if (visible && !isVisible())
        activebefore_ = QApplication::activeWindow();
    if (visible && !placed_) {
        placed_ = true;
        if (DialogCaption::needed())
            framewithcaption();
        create();
        // A dialog frame shows no icon; the program's icon stays on the
        // main window, whose task it is.
        windowHandle()->setIcon(QIcon());
        centreonscreen(this);
    }
    const bool wasactive = isActiveWindow();
    QDialog::setVisible(visible);
    if (!visible) {
        // The window system hands the keyboard to whatever lies under the
        // pointer, or to a window manager's choice; the window that was
        // active before the box is the one that gets it back.
        if (wasactive && activebefore_ && activebefore_->isVisible())
            activebefore_->activateWindow();
        activebefore_ = nullptr;
    }
}

void Tfabout::drawlogo()
{
    company->setPixmap(logo(palette().color(QPalette::Window)));
}

void Tfabout::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        drawlogo();
}

// The window system's frame would offer to minimise (and Qt's to
// maximise) the box: it goes without, under a title bar of its own above
// the same client area.
void Tfabout::framewithcaption()
{
    // Before the window exists, so that Qt never frames it.
    overrideWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    const int height = 24;
    for (QWidget *child : findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        child->move(child->pos() + QPoint(0, height));
    auto *caption = new DialogCaption(this);
    caption->setGeometry(0, 0, width(), height);
    setFixedSize(size() + QSize(0, height));
}

void Tfabout::keyPressEvent(QKeyEvent *event)
{
    // Escape does not close the box; only OK, Enter, Space and the close
    // box do.
    if (event->key() == Qt::Key_Escape || event->matches(QKeySequence::Cancel)) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void Tfabout::applicationstatechanged(Qt::ApplicationState state)
{
    // Top-most only while this program is the active one. The flag is
    // changed on the live window: setting the widget's flags would hide the
    // box and end its modal showing.
    const Qt::WindowFlags flags =
        windowFlags().setFlag(Qt::WindowStaysOnTopHint, state == Qt::ApplicationActive);
    overrideWindowFlags(flags);
    if (QWindow *window = windowHandle())
        window->setFlags(flags);
}
