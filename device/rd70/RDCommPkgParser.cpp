#include "device/rd70/RDCommPkgParser.h"

#include "device/rd70/DamrikCommand.h"
#include "device/rd70/DamrikFrame.h"

RDCommPkgPtr RDCommPkgParser::parse(const QByteArray &newBytes)
{
    if (newBytes.isEmpty() && buffer.isEmpty())
        return {};
    buffer.append(newBytes);

    while (!buffer.isEmpty()) {
        if (state == SeekingHeader) {
            const uint8_t byte = uint8_t(buffer.at(0));
            buffer.remove(0, 1);
            if (!isReplyHeader(byte))
                continue; // noise between packages is dropped a byte at a time
            current = RDCommPkgPtr::create(byte);
            current->isComplete = false;
            current->isLengthKnown = byte != damrik::VariableReply;
            if (current->isLengthKnown)
                current->packageLength = payloadLength(byte) + 1;
            state = ReadingBody;
            if (buffer.isEmpty())
                return current;
        }

        // A body either completes, waits for more bytes or is dropped; after a drop the rest
        // of the buffer waits for the next call.
        return readBody();
    }
    return {};
}

RDCommPkgPtr RDCommPkgParser::readBody()
{
    if (!current->isLengthKnown) {
        const int length = uint8_t(buffer.at(0));
        buffer.remove(0, 1);
        current->isLengthKnown = true;
        current->packageLength = length + 1;
    }
    const int need = current->packageLength - 1 - current->payload.size();
    if (buffer.size() < need + 1)
        return {};
    current->payload.append(buffer.constData(), need);
    current->checksum = uint8_t(buffer.at(need));
    buffer.remove(0, need + 1);
    state = SeekingHeader;

    if (checksumOf(current->command, current->payload) == current->checksum) {
        current->isComplete = true;
        return current;
    }
    // A header byte in the checksum position means the package was cut short on the wire.
    if (current->checksum & damrik::CommandBit)
        notices << QStringLiteral("found check sum exception");
    current.reset();
    return {};
}

QStringList RDCommPkgParser::takeNotices()
{
    QStringList taken;
    taken.swap(notices);
    return taken;
}

void RDCommPkgParser::reset()
{
    state = SeekingHeader;
    current.reset();
    buffer.clear();
}

void RDCommPkgParser::restart()
{
    state = SeekingHeader;
    current.reset();
}
