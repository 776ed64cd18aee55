/*
 * Holds the printed Persian texts that the statement, transport and analysis reports share:
 * titles, column heads, total lines and the pieces that headers are assembled from. Each is an
 * inline constant, so every file that includes this gets the same one QString. Spaces, spelling
 * and letter forms are part of what prints, so an edit here changes the printed reports.
 */
#pragma once

#include <QString>

// The printed texts of the statement reports, letter for letter as the users know them.
namespace ReportTexts {

// The five statement report titles. TReps uses each one for both the plain template and its P
// variant, so one title serves two catalogue entries.
inline const QString TitleRizMetre = QStringLiteral("ريزمتره");
inline const QString TitleKholaseMetre = QStringLiteral("خلاصه متره");
inline const QString TitleMali = QStringLiteral("خلاصه مالي");
inline const QString TitleKholaseReshte = QStringLiteral("خلاصه رشته");
inline const QString TitleKholaseKol = QStringLiteral("خلاصه کل");
// Followed by the statement type, " - ", its number, StatementDate and its end date.
inline const QString StatementPrefix = QStringLiteral("صورت وضعيت  ");
// The two spaces at each end of this text belong to the printed spacing around the statement's
// date.
inline const QString StatementDate = QStringLiteral("  تاريخ: ");
inline const QString PriceListPrefix = QStringLiteral("فهرست بهاي : ");
inline const QString ParamSeparator = QStringLiteral(" : ");
// A Latin prefix, unlike the Persian texts around it. It reads as a key prefix rather than
// something printed, so renaming it means renaming whatever it is matched against.
inline const QString ParamMemoPrefix = QStringLiteral("MP_");
// MemoKarfarma keeps a space inside the word, while Karfarma below has none. They are two distinct
// texts, so one must not be merged into or replaced by the other.
inline const QString MemoKarfarma = QStringLiteral("کار فرما");
inline const QString MemoMoshaver = QStringLiteral("مشاور");
inline const QString Peymankar = QStringLiteral("پيمانکار");
inline const QString Nazer = QStringLiteral("ناظر");
inline const QString MemoGharardad = QStringLiteral("قرارداد");
inline const QString MemoSaleFehrestBaha = QStringLiteral("سال فهرست بها");
inline const QString MemoGharardadDate = QStringLiteral("تاريخ قرار داد");
inline const QString MemoGharardadNo = QStringLiteral("شماره قرار داد");
inline const QString Karfarma = QStringLiteral("کارفرما");
// The bracketed page and total-pages placeholders must stay exactly as written, inside the text.
inline const QString PageOfPages = QStringLiteral("صفحه [Page#] از [TotalPages#]");
inline const QString Page = QStringLiteral("صفحه");
inline const QString PriceListItem = QStringLiteral("آيتم فهرست بها");
inline const QString StarMark = QStringLiteral("*");
inline const QString PlacePrefix = QStringLiteral("محل: ");
// The colon comes first in this total text. The transport report prints its own item total without
// it.
inline const QString ItemTotal = QStringLiteral(":جمع آيتم");
inline const QString HeadRow = QStringLiteral("رديف");
inline const QString HeadDesc = QStringLiteral("شرح عمليات");
inline const QString HeadNo = QStringLiteral("تعداد");
inline const QString HeadLength = QStringLiteral("طول");
inline const QString HeadWidth = QStringLiteral("عرض");
inline const QString HeadHeight = QStringLiteral("ارتفاع");
inline const QString HeadWeight = QStringLiteral("وزن طول");
inline const QString HeadQuantity = QStringLiteral("مقدار");
inline const QString HeadNotes = QStringLiteral("ملاحظات");
// The yeh in this word is a different letter from the one in the other texts here. A search that
// normalises yeh would change the print.
inline const QString HeadZarib = QStringLiteral("ضریب");
inline const QString UnitPrefix = QStringLiteral("واحد: ");
inline const QString HeadUnit = QStringLiteral("واحد");
inline const QString ChapterTotal = QStringLiteral("جمع فصل");
inline const QString HeadUnitPrice = QStringLiteral("بهاي واحد");
inline const QString HeadAmount = QStringLiteral("بهاي کل");
inline const QString DisciplineTotal = QStringLiteral("جمع فهرست بها");
inline const QString HeadChapterName = QStringLiteral("نام فصل");
inline const QString HeadBaseAmount = QStringLiteral("جمع مبلغ پايه");
inline const QString HeadNonBaseAmount = QStringLiteral("جمع مبلغ غير پايه");
// Note the trailing space, which separates this prefix from the name that follows it.
inline const QString DisciplinePrefix = QStringLiteral("فهرست بهاي ");
inline const QString BaseLine = QStringLiteral("پايه");
inline const QString NonBaseLine = QStringLiteral("غير پايه");
inline const QString TotalWithout = QStringLiteral("جمع کل بدون ضرايب");
inline const QString TotalWith = QStringLiteral("جمع کل با ضرايب");
inline const QString HeadDisciplineName = QStringLiteral("نام رشته");
inline const QString HeadDisciplineSum = QStringLiteral("جمع رشته");
inline const QString HeadCoefficients = QStringLiteral("ضرايب");
inline const QString HeadMantaghe = QStringLiteral("منطقه");
inline const QString HeadPeyman = QStringLiteral("پيمان");
inline const QString HeadBalaSari = QStringLiteral("بالا سري");
inline const QString HeadTajhiz = QStringLiteral("تجهيز");
inline const QString HeadSayer = QStringLiteral("ساير");
inline const QString HeadWithCoefficients = QStringLiteral("مبلغ با ضرايب");

} // namespace ReportTexts
