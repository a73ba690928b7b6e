#include "presentation/RecordItemView.h"

#include <QStringList>

const RecordItemView::Field *RecordItemView::field(const QString &key) const
{
    for (const Field &f : fields) {
        if (f.key == key)
            return &f;
    }
    return nullptr;
}

QString RecordItemView::resultText() const
{
    QStringList texts;
    for (const Result &r : results) {
        if (!r.text.isEmpty())
            texts << r.text;
    }
    return texts.join(QStringLiteral("; "));
}
