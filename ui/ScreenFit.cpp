#include "ui/ScreenFit.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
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

} // namespace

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
