// The names of keys that the command table uses, read by Qt's own parser of portable key names.
#include "toolkit/KeyNames.h"

#include <QString>

#include <utility>

QKeySequence KeySequence(const char *name)
{
    QString text = QString::fromUtf8(name);
    for (const auto &[word, sign] : {std::pair{"Plus", '+'}, std::pair{"Minus", '-'}})
        if (text.endsWith(QLatin1String(word))) {
            text.chop(int(qstrlen(word)));
            text.append(QLatin1Char(sign));
        }
    return QKeySequence::fromString(text, QKeySequence::PortableText);
}
