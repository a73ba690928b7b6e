#include "ui/ScreenFit.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QMainWindow>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QWidget>

QRect ScreenFit::fitted(const QRect &frame, const QRect &available)
{
    QRect out(frame.topLeft(), frame.size().boundedTo(available.size()));
    // Moved in from the right and the bottom first, then from the left and the top: the title
    // bar, with its close button, is what must stay reachable.
    if (out.right() > available.right())
        out.moveRight(available.right());
    if (out.bottom() > available.bottom())
        out.moveBottom(available.bottom());
    if (out.left() < available.left())
        out.moveLeft(available.left());
    if (out.top() < available.top())
        out.moveTop(available.top());
    return out;
}

namespace {

QScreen *screenOf(const QWidget *window)
{
    if (QScreen *at = QGuiApplication::screenAt(window->geometry().center()))
        return at;
    return window->screen() ? window->screen() : QGuiApplication::primaryScreen();
}

bool isFittable(const QWidget *widget)
{
    if (!widget->isWindow())
        return false;
    const Qt::WindowType type = widget->windowType();
    // Menus, tool tips and the like place themselves.
    if (type == Qt::Popup || type == Qt::ToolTip || type == Qt::SplashScreen || type == Qt::Desktop)
        return false;
    return !(widget->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen));
}

const char ScrollName[] = "screenFitScroll";

// The window's own background (its style sheet's) shows through the scroll area, as before.
void seeThrough(QScrollArea *scroll)
{
    scroll->viewport()->setAutoFillBackground(false);
    scroll->widget()->setAutoFillBackground(false);
}

} // namespace

QScrollArea *ScreenFit::scrollArea(const QWidget *window)
{
    return window ? window->findChild<QScrollArea *>(QLatin1String(ScrollName), Qt::FindDirectChildrenOnly) : nullptr;
}

// The content keeps the size its form gives it inside the scroll area: the area shows as much of
// it as the screen has room for, and scroll bars reach the rest.
void ScreenFit::scrollContent(QWidget *window)
{
    auto *main = qobject_cast<QMainWindow *>(window);
    if (main ? !main->centralWidget() : !window->layout())
        return; // a window without a layout places its parts itself (the measuring dialog scales them)
    auto *scroll = new QScrollArea(window);
    scroll->setObjectName(QLatin1String(ScrollName));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    // Tab goes from field to field as before; the area scrolls to the one that takes the focus.
    scroll->setFocusPolicy(Qt::NoFocus);
    if (main) {
        // A main window keeps its menus and tool bars; only its central widget scrolls. Taking
        // it out makes it a window for a moment, which reorders the focus chain: put back.
        QList<QWidget *> chain;
        for (QWidget *next = main->nextInFocusChain(); next != main; next = next->nextInFocusChain())
            chain << next;
        scroll->setWidget(main->takeCentralWidget());
        seeThrough(scroll);
        main->setCentralWidget(scroll);
        for (int i = 1; i < chain.size(); ++i)
            QWidget::setTabOrder(chain[i - 1], chain[i]);
        scroll->show();
        return;
    }
    // The content is placed in the window before the parts move into it: they stay in the same
    // window, so the order Tab takes them in stays too.
    auto *content = new QWidget;
    content->setObjectName(QStringLiteral("screenFitContent"));
    scroll->setWidget(content);
    seeThrough(scroll);
    // The window's minimum comes from the scroll area from now on.
    window->setMinimumSize(0, 0);
    // The parts move with the layout (and those placed by hand with the content), keeping what
    // was hidden hidden: a move hides a part that was shown.
    QList<QWidget *> parts;
    QList<bool> hidden;
    for (QWidget *part : window->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (part->isWindow() || part == scroll)
            continue;
        parts << part;
        hidden << part->isHidden();
    }
    content->setLayout(window->layout());
    for (int i = 0; i < parts.size(); ++i) {
        if (parts[i]->parentWidget() != content)
            parts[i]->setParent(content);
        parts[i]->setVisible(!hidden[i]);
    }
    auto *outer = new QVBoxLayout(window);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scroll);
    scroll->show();
    outer->activate();
}

void ScreenFit::fit(QWidget *window)
{
    if (!window || !isFittable(window))
        return;
    const QScreen *screen = screenOf(window);
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    // Before the window is mapped its frame is not known yet: the client area stands for it.
    const QRect frame = window->frameGeometry();
    const QSize decorations = frame.size() - window->geometry().size();
    const QSize room = available.size() - decorations;
    // What the content needs at least, its layout's minimum (a minimum set by hand is lowered
    // below).
    const QSize needed = window->minimumSizeHint();
    if ((needed.width() > room.width() || needed.height() > room.height()) && !scrollArea(window))
        scrollContent(window);
    const QRect target = fitted(frame, available);
    const QSize client = (target.size() - decorations).expandedTo(QSize(1, 1));
    if (window->minimumWidth() > client.width() || window->minimumHeight() > client.height())
        window->setMinimumSize(window->minimumSize().boundedTo(client));
    if (client != window->size())
        window->resize(client);
    if (target.topLeft() != frame.topLeft())
        window->move(target.topLeft());
}

void ScreenFit::install()
{
    static ScreenFit *filter = nullptr;
    if (filter || !QCoreApplication::instance())
        return;
    filter = new ScreenFit(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(filter);
}

bool ScreenFit::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Show && watched->isWidgetType())
        fit(static_cast<QWidget *>(watched));
    return QObject::eventFilter(watched, event);
}
