#pragma once

#include <QString>
#include <QStringView>

namespace velvora {

/// The tax authority's answers that authorise a note (NF-e, NFC-e, CT-e): in time (100) or after the deadline (150).
/// A note authorised late is as good as any other in the books.
inline bool StatusAutorizado(QStringView status)
{
    return status == u"100" || status == u"150";
}

/// The SQL condition that `coluna` (a stored status, or an expression over one) holds an authorising answer; every
/// query that counts authorised notes takes this one, so no query keeps a list of its own.
inline QString SqlAutorizado(QStringView coluna)
{
    return coluna.toString() + QStringLiteral(" in ('100', '150')");
}

} // namespace velvora
