// The tax rules that both files apply, and the fields that their C100 and C170 fill alike.
#pragma once

#include "base/texto.h"
#include "fiscal/efd/movimento.h"
#include "sped/codigos_comuns.h"

namespace velvora::fiscal {

/// Whether an ICMS situation carries tax of the company's own, and whether it carries tax by substitution.
bool TemIcmsProprio(const QString& cst);
bool TemSubstituicao(const QString& cst);

/// What scales the ICMS of the items when a document has other expenses: its ICMS base over `divisor`. Else 1.
double IndiceDeDespesas(const Documento& documento, Currency divisor);

/// Whether the number is a PIS or COFINS situation.
bool EhSituacaoDePisCofins(qint64 situacao);
/// Two digits; empty for a number that is no PIS or COFINS situation.
QString CodigoDePisCofins(qint64 situacao);
/// Without leading zeros. Throws when the note's number is not a number.
QString NumeroDaNota(const Documento& documento);
/// Three digits, or more for a document of a thousand items.
QString NumeroDoItem(int numero);
/// The item's IPI situation, or "other entries" or "other exits" when it has none.
QString SituacaoDoIpi(const Item& item);

/// An enumeration's value by its position in a settings list; the first for a position after `ultimo`.
template <typename Enumeracao>
Enumeracao DaLista(int posicao, Enumeracao ultimo)
{
    return posicao >= 0 && posicao <= static_cast<int>(ultimo) ? static_cast<Enumeracao>(posicao) : Enumeracao{};
}

/// IND_PGTO of a note: in instalments unless its purchase kept how the supplier's note was paid. A file whose codes
/// have no "others" takes "without payment", which writes the same code.
template <typename IndPgto>
IndPgto IndicadorDePagamento(std::optional<Pagamento> pagamento)
{
    switch (pagamento.value_or(Pagamento::APrazo)) {
    case Pagamento::AVista: return IndPgto::tpVista;
    case Pagamento::APrazo: return IndPgto::tpPrazo;
    case Pagamento::Outros:
        if constexpr (requires { IndPgto::tpOutros; })
            return IndPgto::tpOutros;
        else
            return IndPgto::tpSemPagamento;
    }
    return IndPgto::tpPrazo;
}

/// IND_FRT of a note: without transport unless its purchase says who paid for it.
inline sped::TVEVaIndFrt IndicadorDeFrete(std::optional<ModalidadeDoFrete> modalidade)
{
    using enum sped::TVEVaIndFrt;
    switch (modalidade.value_or(ModalidadeDoFrete::SemFrete)) {
    case ModalidadeDoFrete::DoEmitente: return tfPorContaEmitente;
    case ModalidadeDoFrete::DoDestinatario: return tfPorContaDestinatario;
    case ModalidadeDoFrete::DeTerceiros: return tfPorContaTerceiros;
    case ModalidadeDoFrete::SemFrete: return tfSemCobrancaFrete;
    }
    return tfSemCobrancaFrete;
}

/// Refuses a CFOP that the official table lacks, naming what holds it ("da nota 12 de 10/02/2024"). An empty one is
/// left to the layout's checks.
void ConfereCfop(const QString& cfop, const QString& deOnde);
/// "da nota 12 de 10/02/2024 (FORNECEDOR)", or of a coupon its COO and cash desk.
QString DoDocumento(const Documento& documento);
/// ConfereCfop for each of the document's items.
void ExigeCfopsDaTabela(const Documento& documento);

/// Rounded to cents as the files write it, half to even.
inline Currency EmCentavos(Currency valor)
{
    return Currency::DeCentavos(valor.Centavos());
}

/// The document's reckoning (Rateia): its items' sums, each item's share of the document's amounts included. A
/// document without items gives a sum of nothing, pointing at it.
Item TotaisDe(const Documento& documento);

/// The fields of C100 that both files fill alike, from the document's reckoning: VL_DOC is the sum of its items'
/// Operacao, which their analytic lines share out, and VL_MERC their goods. `verificaSTIPI` leaves out the document's
/// IPI and ST that no item holds. The ICMS is its items', which a file whose analytic lines scale it writes over.
template <typename RegistroC100>
void PreencheNota(RegistroC100& nota, const Documento& documento, bool verificaSTIPI)
{
    using Operacoes = decltype(nota.IND_OPER);
    using Emitentes = decltype(nota.IND_EMIT);
    nota.IND_OPER = documento.Entrada() ? Operacoes::tpEntradaAquisicao : Operacoes::tpSaidaPrestacao;
    nota.IND_EMIT = documento.Entrada() && !documento.devolucao ? Emitentes::edTerceiros : Emitentes::edEmissaoPropria;
    nota.COD_MOD = documento.ModeloDaChave();
    nota.NUM_DOC = NumeroDaNota(documento);
    nota.CHV_NFE = documento.chave;
    nota.DT_DOC = nota.DT_E_S = documento.data;
    nota.SER = documento.SerieDaChave();
    nota.IND_PGTO = IndicadorDePagamento<decltype(nota.IND_PGTO)>(documento.pagamento);
    nota.IND_FRT = IndicadorDeFrete(documento.modalidadeDoFrete);

    const bool comImpostosDoDocumento = !verificaSTIPI;
    const Item totais = TotaisDe(documento);
    nota.VL_DOC = totais.Operacao(comImpostosDoDocumento);
    nota.VL_MERC = totais.Mercadoria();
    nota.VL_DESC = totais.Desconto();
    nota.VL_FRT = totais.rateio.frete;
    nota.VL_SEG = totais.rateio.seguro;
    nota.VL_OUT_DA = totais.rateio.outros;
    nota.VL_BC_ICMS = totais.icms.base;
    nota.VL_ICMS = totais.icms.valor;
    nota.VL_BC_ICMS_ST = totais.BaseSt(comImpostosDoDocumento);
    nota.VL_ICMS_ST = totais.St(comImpostosDoDocumento);
    nota.VL_IPI = totais.Ipi(comImpostosDoDocumento);
    nota.VL_PIS = documento.pis.valor;
    nota.VL_COFINS = documento.cofins.valor;
}

/// The fields of a freight bill's D100 that both files fill alike, from the bill that the purchase books.
template <typename RegistroD100>
void PreencheConhecimento(RegistroD100& bilhete, const Documento& compra)
{
    const Transporte& transporte = *compra.transporte;
    bilhete.COD_MOD = compra.Modelo();
    bilhete.SER = compra.SerieDaChave();
    bilhete.NUM_DOC = NumeroDaNota(compra);
    bilhete.CHV_CTE = compra.chave;
    bilhete.DT_DOC = compra.emissao.isValid() ? compra.emissao : compra.data;
    bilhete.DT_A_P = compra.data;
    bilhete.TP_CT_e = compra.chave.isEmpty() ? QString() : QStringLiteral("0");
    bilhete.IND_FRT = IndicadorDeFrete(compra.modalidadeDoFrete.value_or(ModalidadeDoFrete::DoDestinatario));
    bilhete.VL_DOC = bilhete.VL_SERV = transporte.valor;
    bilhete.VL_BC_ICMS = transporte.base;
    bilhete.VL_ICMS = transporte.icms;
    bilhete.VL_NT = transporte.icms == 0 ? transporte.valor : Currency();
}

/// Either file's C405: a daily reduction of the printer, from its row of registro60m.
template <typename RegistroC405>
void PreencheReducao(RegistroC405& reducao, const Row& linha)
{
    reducao.DT_DOC = linha["DATA_MOVIMENTO"].Date();
    reducao.CRO = linha["CONTADOR_REINICIO"].Int();
    reducao.CRZ = linha["CONTADOR_REDUCAO"].Int();
    reducao.NUM_COO_FIN = linha["COO_FINAL"].Int();
    reducao.GT_FIN = linha["GRANDE_TOTAL"].Money();
    reducao.VL_BRT = linha["VENDA_BRUTA"].Money();
}

/// COD_SIT of a note declared with no values (Documento::DeclaradoSemValores): both files' codes have the layouts'
/// numbers as their positions, 02 cancelled, 04 denied and 05 unused.
template <typename CodSit>
CodSit SituacaoDeclarada(const Documento& documento)
{
    switch (documento.SituacaoNaAutoridade()) {
    case Situacao::Denegado: return static_cast<CodSit>(4);
    case Situacao::Inutilizado: return static_cast<CodSit>(5);
    default: return static_cast<CodSit>(2);
    }
}

/// The fields of a C100 that declares a cancelled or denied note or an unused number: its operation, issuer, model,
/// situation, series, number and key (none for an unused number), and nothing else.
template <typename RegistroC100>
void PreencheNotaSemValores(RegistroC100& nota, const Documento& documento)
{
    using Operacoes = decltype(nota.IND_OPER);
    using Emitentes = decltype(nota.IND_EMIT);
    nota.IND_OPER = documento.Entrada() ? Operacoes::tpEntradaAquisicao : Operacoes::tpSaidaPrestacao;
    nota.IND_EMIT = Emitentes::edEmissaoPropria;
    nota.COD_MOD = documento.Modelo();
    nota.COD_SIT = SituacaoDeclarada<decltype(nota.COD_SIT)>(documento);
    nota.SER = documento.SerieDaChave();
    nota.NUM_DOC = NumeroDaNota(documento);
    if (documento.SituacaoNaAutoridade() != Situacao::Inutilizado)
        nota.CHV_NFE = documento.chave;
}

/// VL_ITEM is the item's goods, with its discount, its own and its share of the document's, beside it. The ICMS is
/// scaled by `indice` and kept in cents.
template <typename RegistroC170>
void PreencheItemDaNota(RegistroC170& linha, int numero, const Item& item, double indice, bool verificaSTIPI)
{
    const bool comImpostosDoDocumento = !verificaSTIPI;
    linha.NUM_ITEM = NumeroDoItem(numero);
    linha.QTD = item.quantidade;
    linha.UNID = item.produto->unidade;
    linha.VL_ITEM = item.Mercadoria();
    linha.VL_DESC = item.Desconto();
    linha.IND_MOV = decltype(linha.IND_MOV)::mfNao;
    linha.CFOP = item.cfop;
    linha.VL_BC_ICMS = EmCentavos(item.icms.base * indice);
    linha.ALIQ_ICMS = item.icms.aliquota;
    linha.VL_ICMS = EmCentavos(item.icms.valor * indice);
    linha.VL_BC_ICMS_ST = item.BaseSt(comImpostosDoDocumento);
    linha.ALIQ_ST = item.st.aliquota;
    linha.VL_ICMS_ST = item.St(comImpostosDoDocumento);
    linha.IND_APUR = decltype(linha.IND_APUR)::iaMensal;
    linha.VL_BC_IPI = item.ipi.base;
    linha.ALIQ_IPI = item.ipi.aliquota;
    linha.VL_IPI = item.Ipi(comImpostosDoDocumento);
    linha.VL_BC_PIS = item.pis.base;
    linha.VL_PIS = item.pis.valor;
    linha.VL_BC_COFINS = item.cofins.base;
    linha.VL_COFINS = item.cofins.valor;
}

} // namespace velvora::fiscal
