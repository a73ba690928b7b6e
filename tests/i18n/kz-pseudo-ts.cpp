// kz-pseudo-ts IN.ts OUT.ts: writes the pseudo translation (PseudoTranslation) of every source
// text of IN.ts as a translation file, for lrelease.
#include "PseudoTranslation.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <cstdio>

// Copies IN.ts into a TS 2.1 file for en_US in which each message keeps its source, comment and
// numerus flag and gains the pseudo translation of its source. Returns 2 on wrong usage, and 1
// when IN.ts cannot be read, OUT.ts cannot be opened, the XML has an error or no message was
// found; otherwise the result of committing OUT.ts decides.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: kz-pseudo-ts IN.ts OUT.ts\n");
        return 2;
    }
    QFile in(args.at(1));
    if (!in.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "kz-pseudo-ts: %s cannot be read\n", qPrintable(args.at(1)));
        return 1;
    }
    // A QSaveFile replaces OUT.ts only on commit, so every early return below leaves any earlier
    // OUT.ts as it was.
    QSaveFile out(args.at(2));
    if (!out.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "kz-pseudo-ts: %s cannot be written\n", qPrintable(args.at(2)));
        return 1;
    }
    QXmlStreamReader reader(&in);
    QXmlStreamWriter writer(&out);
    writer.setAutoFormatting(true);
    writer.writeStartDocument();
    writer.writeDTD(QStringLiteral("<!DOCTYPE TS>"));
    writer.writeStartElement(QStringLiteral("TS"));
    writer.writeAttribute(QStringLiteral("version"), QStringLiteral("2.1"));
    writer.writeAttribute(QStringLiteral("language"), QStringLiteral("en_US"));
    int messages = 0;
    QString source;
    QString comment;
    bool numerus = false;
    // Contexts are mirrored as soon as they open and close, while a message's parts are only
    // gathered and are written at its end element, so the order of source and comment inside IN.ts
    // does not matter and elements such as location are dropped.
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            const QStringRef name = reader.name();
            if (name == QLatin1String("context")) {
                writer.writeStartElement(QStringLiteral("context"));
            } else if (name == QLatin1String("name")) {
                // readElementText consumes up to the element's end, so the end elements of name,
                // source and comment never reach the end-element branch below.
                writer.writeTextElement(QStringLiteral("name"), reader.readElementText());
            } else if (name == QLatin1String("message")) {
                // Reset at each message start, so a message without a comment does not inherit the
                // previous one's.
                numerus = reader.attributes().value(QStringLiteral("numerus")) == QLatin1String("yes");
                source.clear();
                comment.clear();
            } else if (name == QLatin1String("source")) {
                source = reader.readElementText();
            } else if (name == QLatin1String("comment")) {
                comment = reader.readElementText();
            }
        } else if (reader.isEndElement()) {
            if (reader.name() == QLatin1String("context")) {
                writer.writeEndElement();
            } else if (reader.name() == QLatin1String("message")) {
                writer.writeStartElement(QStringLiteral("message"));
                if (numerus)
                    writer.writeAttribute(QStringLiteral("numerus"), QStringLiteral("yes"));
                writer.writeTextElement(QStringLiteral("source"), source);
                if (!comment.isEmpty())
                    writer.writeTextElement(QStringLiteral("comment"), comment);
                writer.writeStartElement(QStringLiteral("translation"));
                const QString pseudo = PseudoTranslation::text(source);
                // The file declares en_US, which has two plural forms, so the same pseudo text
                // fills both.
                if (numerus) {
                    writer.writeTextElement(QStringLiteral("numerusform"), pseudo);
                    writer.writeTextElement(QStringLiteral("numerusform"), pseudo);
                } else {
                    // writeCharacters escapes the text, so HTML tags kept by the pseudo
                    // translation come out as escaped markup inside the translation element.
                    writer.writeCharacters(pseudo);
                }
                writer.writeEndElement();
                writer.writeEndElement();
                ++messages;
            }
        }
    }
    // The TS element is closed even when reading failed, but the check below then returns before
    // commit, so nothing is written.
    writer.writeEndElement();
    writer.writeEndDocument();
    if (reader.hasError() || messages == 0) {
        std::fprintf(stderr, "kz-pseudo-ts: %s: %s\n", qPrintable(args.at(1)),
                     reader.hasError() ? qPrintable(reader.errorString()) : "no messages");
        return 1;
    }
    return out.commit() ? 0 : 1;
}
