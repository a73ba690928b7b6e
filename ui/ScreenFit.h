#pragma once

#include <QObject>
#include <QRect>
#include <QSize>

class QScrollArea;
class QWidget;

// Keeps every window and dialog on the screen it opens on: a top-level larger than the screen's
// available area is made as large as the area (its minimum size lowered with it), and one lying
// partly outside is moved in. Sizes that fit are left as they are. When even the content's
// minimum does not fit, the content is moved into a scroll area, so that nothing is squeezed or
// cut off: every button and field can still be scrolled to. Installed once on the application,
// it fits each top-level when it is shown.
class ScreenFit : public QObject
{
    Q_OBJECT
public:
    // A window's frame rectangle fitted into an available area.
    static QRect fitted(const QRect &frame, const QRect &available);
    // Fits a top-level into the available area of its screen now.
    static void fit(QWidget *window);
    // The scroll area that holds a window's content since it did not fit, or null.
    static QScrollArea *scrollArea(const QWidget *window);
    // Fits every top-level of the application when it is shown (once per application).
    static void install();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    using QObject::QObject;
    static void scrollContent(QWidget *window);
};
