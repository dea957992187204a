/*
 * Answers small questions about a document or an item, such as which taxes its situation carries,
 * how its numbers are written and whether its CFOP exists. The functions keep no state, so they
 * can be called in any order. ExigeCfopsDaTabela runs ConfereCfop over the items, with DoDocumento
 * supplying the words that place the error.
 */
#include "fiscal/efd/regras.h"

#include "base/cfop.h"
#include "base/datas.h"
#include "base/erro.h"
#include "base/numeros.h"
#include "fiscal/efd/agrupamento.h"

#include <algorithm>

namespace velvora::fiscal {
namespace {

bool EhUmDe(QStringView texto, std::initializer_list<QStringView> codigos)
{
    return std::ranges::find(codigos, texto) != codigos.end();
}

/// The first digit of a situation only tells the goods' origin.
QStringView SemOrigem(const QString& cst)
{
    // "060" gives "60", while a bare "60" gives "0" and matches no list. The view points into
    // `cst`, which must outlive it.
    return QStringView(cst).mid(1, 2);
}

} // namespace

// Not exclusive with TemSubstituicao: "010" and "070" satisfy both.
bool TemIcmsProprio(const QString& cst)
{
    return EhUmDe(SemOrigem(cst), {u"00", u"10", u"20", u"70"});
}

bool TemSubstituicao(const QString& cst)
{
    return EhUmDe(SemOrigem(cst), {u"10", u"30", u"60", u"70"});
}

double IndiceDeDespesas(const Documento& documento, Currency divisor)
{
    // A base of 90.00 over a divisor of 100.00 gives 0.9; a zero divisor gives 1 instead of
    // dividing.
    return documento.outros > 0 && divisor != 0 ? documento.icms.base.ToDouble() / divisor.ToDouble() : 1;
}

bool EhSituacaoDePisCofins(qint64 situacao)
{
    // Both ends are included, so 49 and 56 pass but 57 falls in a gap.
    constexpr std::pair<int, int> faixas[] = {{1, 9}, {49, 56}, {60, 67}, {70, 75}, {98, 99}};
    return std::ranges::any_of(faixas,
                               [&](const auto& faixa) { return situacao >= faixa.first && situacao <= faixa.second; });
}

QString CodigoDePisCofins(qint64 situacao)
{
    return EhSituacaoDePisCofins(situacao) ? ZerosEsquerda(situacao, 2) : QString();
}

QString NumeroDoItem(int numero)
{
    // Made at once: there is one for every line of every note.
    if (numero < 0 || numero > 999)
        return ZerosEsquerda(numero, 3);
    // 47 becomes '0', '4', '7'. There is no terminator, hence the explicit length below.
    const char16_t digitos[] = {char16_t(u'0' + numero / 100), char16_t(u'0' + numero / 10 % 10),
                                char16_t(u'0' + numero % 10)};
    return QString(reinterpret_cast<const QChar*>(digitos), 3);
}

QString NumeroDaNota(const Documento& documento)
{
    return QString::number(documento.numero.Int64());
}

void ConfereCfop(const QString& cfop, const QString& deOnde)
{
    // The length is tested first because toInt would read "05102" as 5102.
    if (cfop.isEmpty() || (cfop.size() == 4 && CfopExiste(cfop.toInt())))
        return;
    throw Recusa(QString("O CFOP %1 %2 não existe na tabela oficial de CFOP. Corrija o documento e gere o arquivo "
                         "novamente.")
                     .arg(cfop, deOnde));
}

QString DoDocumento(const Documento& documento)
{
    // A coupon that also has a note number is named as a note.
    if (documento.Cupom() && !documento.Numerado())
        return QString("do cupom %1 do caixa %2 de %3")
            .arg(documento.coo)
            .arg(documento.caixa, FormatarData(documento.data));
    const QString numero = documento.numero.IsNull() ? QString() : documento.numero.Text().trimmed();
    const QString nome = documento.participante.nome.trimmed();
    return QString("da nota %1 de %2").arg(numero, FormatarData(documento.data)) +
           (nome.isEmpty() ? QString() : " (" + nome + ")");
}

Item TotaisDe(const Documento& documento)
{
    // The empty sum still points at its document, which SituacaoDoIpi dereferences.
    if (documento.itens.empty()) {
        Item nada;
        nada.documento = &documento;
        return nada;
    }
    return Soma(ItensDe(documento));
}

void ExigeCfopsDaTabela(const Documento& documento)
{
    for (const Item& item : documento.itens)
        ConfereCfop(item.cfop, DoDocumento(documento));
}

QString SituacaoDoIpi(const Item& item)
{
    if (!item.ipi.cst.isEmpty())
        return item.ipi.cst;
    return item.documento->Entrada() ? QStringLiteral("49") : QStringLiteral("99");
}

} // namespace velvora::fiscal
