// The help's messages: each one's Russian text under the context that its translations use.
#include "help/HelpMessages.h"

// Marks a text for Qt's translation tools, which read the sources; the front end translates it
// where it shows it. Defined here so that this file needs no toolkit header.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(context, text) text
#endif

// Pairs each of the help's Russian texts with the context it is translated under, and turns the
// result of a topic check into such a pair plus the numbers to fill in. The texts before and after
// DescribeTopicFault are declared in the header and used directly, while the four in the unnamed
// namespace leave this file only through that function. A text is looked up by its context and its
// exact wording, so the Context field and the macro's first argument have to agree, and a changed
// wording needs its translations renewed.
const HelpMessage HelpFileMissing = {"HelpFile",
                                     QT_TRANSLATE_NOOP("HelpFile", "Файл справки «%1» не найден.")};
const HelpMessage HelpFileIsFolder = {
    "HelpFile", QT_TRANSLATE_NOOP("HelpFile", "Вместо файла справки «%1» найдена папка.")};
const HelpMessage HelpFileUnreadable = {
    "HelpFile", QT_TRANSLATE_NOOP("HelpFile", "Файл справки «%1» не удаётся прочитать. Проверьте, "
                                              "что это обычный файл и что его разрешено читать.")};
// The limit stands here twice, as words (1 МиБ) and as %3 in bytes, so a change of MaxHelpFileSize
// needs this text changed as well.
const HelpMessage HelpFileTooLarge = {
    "HelpFile", QT_TRANSLATE_NOOP("HelpFile", "Файл справки «%1» слишком велик: %2 байт, а "
                                              "допускается не больше 1 МиБ (%3 байт).")};
const HelpMessage HelpFileNotText = {
    "HelpFile",
    QT_TRANSLATE_NOOP("HelpFile", "Файл справки «%1» не является текстом в кодировке UTF-8.")};
// Unlike its neighbours this text is under HelpLookup, and a search under HelpFile would not find
// its translation.
const HelpMessage HelpFileInNoFolder = {
    "HelpLookup", QT_TRANSLATE_NOOP("HelpLookup", "Файл справки «%1» не найден. Он ищется в папке "
                                                  "программы и в папке её данных: %2.")};

const HelpMessage HelpTopicMissing = {
    "HelpFile", QT_TRANSLATE_NOOP("HelpFile", "В файле справки «%1» нет раздела «%2».")};
// %1 occurs twice on purpose: QString::arg puts the one number in both places.
const HelpMessage HelpMarksShortened = {
    "HelpFile", QT_TRANSLATE_NOOP("HelpFile", "В этом разделе у некоторых букв больше %1 "
                                              "диакритических знаков; показаны первые %1 из них.")};
// The numbers follow the meaning, not the order in the sentence: %1 is the file and %2 the topic.
// The two seconds are part of the text and do not follow any constant.
const HelpMessage HelpTopicTimedOut = {
    "HelpFile", QT_TRANSLATE_NOOP("HelpFile", "Раздел «%2» файла справки «%1» не удалось "
                                              "подготовить за 2 секунды.")};

namespace {

const HelpMessage TopicTooLarge = {
    "HelpFile", QT_TRANSLATE_NOOP("HelpFile", "Раздел «%2» файла справки «%1» слишком велик: "
                                              "допускается не больше %3 байт.")};
const HelpMessage LineTooLong = {
    "HelpFile", QT_TRANSLATE_NOOP(
                    "HelpFile", "В разделе «%2» файла справки «%1» строка %3 длиннее %4 знаков.")};
const HelpMessage ParagraphTooLong = {
    "HelpFile",
    QT_TRANSLATE_NOOP("HelpFile", "В разделе «%2» файла справки «%1» абзац со строки %3 длиннее %4 "
                                  "знаков.")};
const HelpMessage TooDeep = {
    "HelpFile",
    QT_TRANSLATE_NOOP("HelpFile", "В разделе «%2» файла справки «%1» строка %3 вложена глубже %4 "
                                  "уровней.")};

} // namespace

// The message is returned by value, but its pointers lead to string literals, so the result can
// outlive the check.
TopicFaultMessage DescribeTopicFault(const TopicCheck &check)
{
    switch (check.Fault) {
    case TopicFault::None:
        break;
    case TopicFault::TooLarge:
        // The one fault without a line number: here %3 is the limit, while in the cases below %3
        // is the line and %4 the limit.
        return {TopicTooLarge, {MaxTopicSize}};
    case TopicFault::LineTooLong:
        return {LineTooLong, {check.Line, MaxLineLength}};
    case TopicFault::ParagraphTooLong:
        return {ParagraphTooLong, {check.Line, MaxParagraphLength}};
    case TopicFault::TooDeep:
        return {TooDeep, {check.Line, MaxNesting}};
    }
    // Reached when there is no fault, or for a value that has no case above: an empty text without
    // numbers.
    return {{"HelpFile", ""}, {}};
}

const HelpMessage HelpWindowTitle = {"HelpViewer",
                                     QT_TRANSLATE_NOOP("HelpViewer", "%1 — Справка Umbrett")};
const HelpMessage HelpLoading = {"HelpViewer", QT_TRANSLATE_NOOP("HelpViewer", "Загрузка…")};
const HelpMessage HelpError = {"HelpViewer", QT_TRANSLATE_NOOP("HelpViewer", "Ошибка")};
const HelpMessage HelpLoadingTopic = {"HelpViewer",
                                      QT_TRANSLATE_NOOP("HelpViewer", "Загрузка раздела «%1»…")};
