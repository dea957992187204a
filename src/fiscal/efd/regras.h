// The tax rules that both files apply, and the fields that their C100 and C170 fill alike.
#pragma once

#include "base/texto.h"
#include "fiscal/efd/movimento.h"
#include "sped/codigos_comuns.h"

namespace velvora::fiscal {

/// Whether an ICMS situation carries tax of the company's own, and whether it carries tax by substitution.
bool TemIcmsProprio(const QString& cst);
bool TemSubstituicao(const QString& cst);

/// Whether any item of the document has that tax.
bool TemST(const Documento& documento);
bool TemIPI(const Documento& documento);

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
    nota.SER = documento.serie;
    nota.IND_PGTO = IndicadorDePagamento<decltype(nota.IND_PGTO)>(documento.pagamento);
    nota.IND_FRT = IndicadorDeFrete(documento.modalidadeDoFrete);

    nota.VL_DOC = documento.total - documento.ipi.valor;
    nota.VL_DESC = documento.desconto;
    nota.VL_SEG = documento.seguro;
    nota.VL_OUT_DA = documento.outros;
    nota.VL_BC_ICMS = documento.icms.base;
    nota.VL_ICMS = documento.icms.valor;
    nota.VL_PIS = documento.pis.valor;
    nota.VL_COFINS = documento.cofins.valor;
    if (!verificaSTIPI || TemST(documento)) {
        nota.VL_BC_ICMS_ST = documento.st.base;
        nota.VL_ICMS_ST = documento.st.valor;
    } else {
        nota.VL_DOC -= documento.st.valor;
    }
    if (!verificaSTIPI || TemIPI(documento))
        nota.VL_IPI = documento.ipi.valor;
}

template <typename RegistroC170>
void PreencheItemDaNota(RegistroC170& linha, int numero, const Item& item, double indice)
{
    linha.NUM_ITEM = NumeroDoItem(numero);
    linha.QTD = item.quantidade;
    linha.UNID = item.produto->unidade;
    linha.VL_DESC = item.desconto;
    linha.IND_MOV = decltype(linha.IND_MOV)::mfNao;
    linha.CFOP = item.cfop;
    linha.VL_BC_ICMS = item.icms.base * indice;
    linha.ALIQ_ICMS = item.icms.aliquota;
    linha.VL_ICMS = item.icms.valor * indice;
    linha.VL_BC_ICMS_ST = item.st.base;
    linha.ALIQ_ST = item.st.aliquota;
    linha.VL_ICMS_ST = item.st.valor;
    linha.IND_APUR = decltype(linha.IND_APUR)::iaMensal;
    linha.VL_BC_IPI = item.ipi.base;
    linha.ALIQ_IPI = item.ipi.aliquota;
    linha.VL_IPI = item.ipi.valor;
    linha.VL_BC_PIS = item.pis.base;
    linha.VL_PIS = item.pis.valor;
    linha.VL_BC_COFINS = item.cofins.base;
    linha.VL_COFINS = item.cofins.valor;
}

} // namespace velvora::fiscal
