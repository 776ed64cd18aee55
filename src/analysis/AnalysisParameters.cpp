#include "analysis/AnalysisParameters.h"

#include "data/TMDM.h"
#include "util/Prompter.h"

#include <cmath>

const QString AnalysisParameters::OverheadName = QStringLiteral("ZaribBalasari");
const QString AnalysisParameters::SiteEquipmentOfOfferName = QStringLiteral("TajhizMaghtu");
const QString AnalysisParameters::SiteEquipmentName = QStringLiteral("TajhizMaghtuForBaravord");

namespace {

const QString OverheadCaption = QStringLiteral("ضریب بالاسری");
const QString SiteEquipmentOfOfferCaption = QStringLiteral("مبلغ مقطوع تجهيز و برچيدن کارگاه (پيشنهادي)");
const QString SiteEquipmentCaption = QStringLiteral("مبلغ مقطوع تجهيز و برچيدن کارگاه (برآورد)");

QString read(TMDM &mdm, const QString &name, const QString &caption)
{
    QString value;
    mdm.GetProjParam(name, caption, value);
    return value;
}

void refuse(const QString &caption, const QString &value, const QString &form)
{
    Prompter::instance().message(QStringLiteral("مقدار پارامتر «") + caption + QStringLiteral("» ") + form
                                 + QStringLiteral(" نيست: «") + value + QStringLiteral("»"));
}

std::optional<qint64> wholeNumber(TMDM &mdm, const QString &name, const QString &caption)
{
    const QString value = read(mdm, name, caption);
    bool ok = false;
    const qint64 n = AnalysisParameters::asciiNumber(value).toLongLong(&ok);
    if (!ok) {
        refuse(caption, value, QStringLiteral("عدد صحيح"));
        return std::nullopt;
    }
    return n;
}

} // namespace

QString AnalysisParameters::asciiNumber(const QString &text)
{
    QString out;
    for (const QChar c : text.trimmed()) {
        if (c.isDigit())
            out += QChar(u'0' + c.digitValue());
        else if (c == QChar(0x066B))
            out += QLatin1Char('.');
        else
            out += c;
    }
    return out;
}

std::optional<double> AnalysisParameters::overhead(TMDM &mdm)
{
    const QString value = read(mdm, OverheadName, OverheadCaption);
    bool ok = false;
    const double zb = asciiNumber(value).toDouble(&ok);
    if (!ok || !std::isfinite(zb)) {
        refuse(OverheadCaption, value, QStringLiteral("عدد"));
        return std::nullopt;
    }
    return zb == 0 ? 1.3 : zb;
}

std::optional<qint64> AnalysisParameters::siteEquipment(TMDM &mdm)
{
    return wholeNumber(mdm, SiteEquipmentName, SiteEquipmentCaption);
}

std::optional<qint64> AnalysisParameters::siteEquipmentOfOffer(TMDM &mdm)
{
    return wholeNumber(mdm, SiteEquipmentOfOfferName, SiteEquipmentOfOfferCaption);
}

void AnalysisParameters::touchSiteEquipment(TMDM &mdm)
{
    read(mdm, SiteEquipmentName, SiteEquipmentCaption);
}
