// The face Qt shows a font's family in, by fontconfig's sorted search where no face has the name.
#include "toolkit/ShownFace.h"

#include <QFontDatabase>
#include <QStringList>

#include <fontconfig/fontconfig.h>

namespace {

// The family that fontconfig adds, weakly, for Qt's hint of the kind of face.
const char *HintedFamily(const QFont &font)
{
    QFont::StyleHint hint = font.styleHint();
    if (hint == QFont::AnyStyle && font.fixedPitch())
        hint = QFont::TypeWriter;
    switch (hint) {
    case QFont::SansSerif:
        return "sans-serif";
    case QFont::Serif:
        return "serif";
    case QFont::TypeWriter:
    case QFont::Monospace:
        return "monospace";
    case QFont::Cursive:
        return "cursive";
    case QFont::Fantasy:
        return "fantasy";
    default:
        return nullptr;
    }
}

int Slant(QFont::Style style)
{
    switch (style) {
    case QFont::StyleItalic:
        return FC_SLANT_ITALIC;
    case QFont::StyleOblique:
        return FC_SLANT_OBLIQUE;
    default:
        return FC_SLANT_ROMAN;
    }
}

// Whether an installed face bears the family's name. Qt's own list of families names some that no
// face does ("Sans Serif", "Serif", "Monospace"), so fontconfig is asked.
bool NamesAFace(const QByteArray &family)
{
    FcPattern *pattern = FcPatternCreate();
    FcObjectSet *objects = FcObjectSetBuild(FC_FAMILY, nullptr);
    bool named = false;
    if (pattern && objects) {
        FcPatternAddString(pattern, FC_FAMILY,
                           reinterpret_cast<const FcChar8 *>(family.constData()));
        if (FcFontSet *faces = FcFontList(nullptr, pattern, objects)) {
            named = faces->nfont > 0;
            FcFontSetDestroy(faces);
        }
    }
    if (objects)
        FcObjectSetDestroy(objects);
    if (pattern)
        FcPatternDestroy(pattern);
    return named;
}

} // namespace

bool Installed(const QString &family)
{
    return !QFontDatabase::styles(family).isEmpty();
}

QString ShownFace(const QFont &font)
{
    const QString family = font.family();
    const QByteArray name = family.toUtf8();
    if (NamesAFace(name))
        return family;

    // The pattern Qt sorts by when no face bears the family's name: the family, the slant and the
    // kind of face, completed by fontconfig's rules.
    FcPattern *pattern = FcPatternCreate();
    if (!pattern)
        return {};
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8 *>(name.constData()));
    FcPatternAddInteger(pattern, FC_SLANT, Slant(font.style()));
    if (const char *hinted = HintedFamily(font)) {
        FcValue value;
        value.type = FcTypeString;
        value.u.s = reinterpret_cast<const FcChar8 *>(hinted);
        FcPatternAddWeak(pattern, FC_FAMILY, value, FcTrue);
    }
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultMatch;
    FcFontSet *sorted = FcFontSort(nullptr, pattern, FcFalse, nullptr, &result);
    FcPatternDestroy(pattern);
    if (!sorted)
        return {};

    // Qt tries the sorted families in turn, those it knows, the asked-for name left out.
    QString face;
    for (int i = 0; i < sorted->nfont && face.isEmpty(); ++i) {
        FcChar8 *value = nullptr;
        if (FcPatternGetString(sorted->fonts[i], FC_FAMILY, 0, &value) != FcResultMatch)
            continue;
        const QString candidate = QString::fromUtf8(reinterpret_cast<const char *>(value));
        if (candidate.compare(family, Qt::CaseInsensitive) != 0 && Installed(candidate))
            face = candidate;
    }
    FcFontSetDestroy(sorted);
    return face;
}
