/*
 * Painting on this device sends every drawTextItem call to the nested Engine, which appends the
 * text, its font and its mapped start point to the recorder's list. Every other drawing call
 * returns without effect. metric reports the given size at 96 dpi, so fonts resolve as they would
 * on a screen of that density. Read texts() once painting has ended.
 */
#pragma once

// A paint device that keeps the texts painted on it, each with its font and the start of its
// baseline, and draws nothing: what a page lays out can be measured as it was painted.

#include <QFont>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QString>
#include <QTextItem>
#include <QVector>

class TextRecorder : public QPaintDevice
{
public:
    struct Text
    {
        QString text;
        QFont font;
        QPointF baseline; // the left end of its baseline, in device pixels
        double right() const { return baseline.x() + QFontMetricsF(font).horizontalAdvance(text); }
    };

    explicit TextRecorder(const QSize &size) : engine(this), size(size) {}
    ~TextRecorder() override = default;

    // QPaintDevice declares paintEngine as const, but the painter needs a mutable engine. The
    // engine is a member, so it lives exactly as long as the recorder.
    QPaintEngine *paintEngine() const override { return const_cast<Engine *>(&engine); }
    const QVector<Text> &texts() const { return recorded; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
            return size.width();
        case PdmHeight:
            return size.height();
        case PdmWidthMM:
            // Millimetres from pixels at 96 dpi, which is 25.4 mm over 96 px, or 254/960. For
            // example, 960 px gives 254 mm.
            return size.width() * 254 / 960;
        case PdmHeightMM:
            return size.height() * 254 / 960;
        case PdmNumColors:
            return 0x7fffffff;
        case PdmDepth:
            return 32;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        }
        return 0;
    }

private:
    class Engine : public QPaintEngine
    {
    public:
        // AllFeatures tells the painter that this engine takes transforms itself, so text items
        // arrive in the painter's own coordinates, together with the current state.
        explicit Engine(TextRecorder *owner) : QPaintEngine(AllFeatures), owner(owner) {}
        bool begin(QPaintDevice *) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState &) override {}
        void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
        void drawPath(const QPainterPath &) override {}
        void drawPolygon(const QPointF *, int, PolygonDrawMode) override {}
        void drawTextItem(const QPointF &p, const QTextItem &item) override
        {
            // The point is mapped through the painter's transform to give device pixels. For
            // example, after translate(10, 20), a point (5, 5) is recorded as (15, 25).
            owner->recorded.append({item.text(), item.font(), state->transform().map(p)});
        }
        Type type() const override { return User; }

    private:
        TextRecorder *owner;
    };

    Engine engine;
    QSize size;
    QVector<Text> recorded;
};
