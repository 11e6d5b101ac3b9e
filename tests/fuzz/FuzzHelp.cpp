// The fuzz target: the bytes of a help file, through its rules, to the documents of its topics as
// the help window builds and lays them out, with what must hold of them checked.
#include "help/HelpFormat.h"
#include "helpviewer/HelpDocument.h"
#include "helpviewer/HelpFonts.h"

#include <QGuiApplication>
#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

constexpr std::size_t TopicsTried = 8; // of one input: enough for every path, and quick
constexpr qreal TextWidth = 424;       // [px], the help window's line

// What is wrong with a topic's document, if anything: a picture that names more than the
// placeholder, a link that leaves the file.
bool KeptToTheFile(const QTextDocument &document, const std::vector<HelpTopic> &topics)
{
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (format.isImageFormat() &&
                !format.toImageFormat().name().startsWith(QLatin1String(":/qt-project.org/")))
                return false;
            const QString href = format.anchorHref();
            if (format.isAnchor() && !href.isEmpty() &&
                (!href.startsWith(QLatin1Char('#')) ||
                 !FindTopic(topics, href.mid(1).toStdString())))
                return false;
        }
    return true;
}

// The most combining marks in a row in well-formed UTF-8.
std::size_t MostMarksInARow(std::string_view text)
{
    std::size_t most = 0, run = 0;
    const QString wide = QString::fromUtf8(text.data(), qsizetype(text.size()));
    for (const char32_t c : wide.toUcs4()) {
        run = IsCombiningMark(c) ? run + 1 : 0;
        most = std::max(most, run);
    }
    return most;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int * /*argc*/, char *** /*argv*/)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "fuzz_help";
    static char *argv[] = {name, nullptr};
    new QGuiApplication(argc, argv); // for the fonts; it lives as long as the process
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    if (size > MaxHelpFileSize || !IsHelpText(bytes))
        return 0;
    const std::vector<HelpTopic> topics = SplitHelpText(bytes);
    for (std::size_t i = 0; i < topics.size() && i < TopicsTried; ++i) {
        const HelpTopic &topic = topics[i];
        if (!IsHelpText(topic.Id) || !IsHelpText(topic.Markdown))
            std::abort(); // splitting made text that is no longer UTF-8
        if (CheckTopic(topic.Markdown).Fault != TopicFault::None)
            continue;
        const ShortenedMarks shortened = ShortenMarks(topic.Markdown);
        if (!IsHelpText(shortened.Markdown) ||
            MostMarksInARow(shortened.Markdown) > MaxMarksPerCharacter)
            std::abort(); // a character cut in two, or a cluster left too long
        // The document as the help window prepares it, shortened marks and note included.
        const auto document = BuildTopicDocument(topic.Markdown, [&](const QString &href) {
            return href.startsWith(QLatin1Char('#')) &&
                   FindTopic(topics, href.mid(1).toStdString()) != nullptr;
        });
        if (!KeptToTheFile(*document, topics))
            std::abort();
        const std::string title =
            TopicTitle(*document, QString::fromStdString(topic.Id)).toStdString();
        if (TitleText(title) != title) // nothing left that a title must not hold
            std::abort();
        HelpFontWarmUp warmUp(*document);
        while (!warmUp.Step(10)) {
        }
        document->setTextWidth(TextWidth);
        document->idealWidth(); // the whole layout, as the page makes it in the end
    }
    return 0;
}
