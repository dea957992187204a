// Block C's consumer notes written by hand: one by one in profile A, summed by day in profile B.
#include "fiscal/efd/icms_ipi/sped_efd.h"

#include "base/datas.h"
#include "shell/tabelas_fiscais.h"

namespace velvora::fiscal::icms_ipi {
namespace {

/// C320 and C390 are the same line.
template <typename Analitico>
void PreencheAnalitico(Analitico& linha, const Item& soma)
{
    ConfereCfop(soma.cfop, QString("das notas de consumidor de %1").arg(FormatarData(soma.documento->data)));
    linha.CST_ICMS = soma.icms.cst;
    linha.CFOP = soma.cfop;
    linha.ALIQ_ICMS = soma.icms.aliquota;
    linha.VL_OPR = soma.total;
    linha.VL_BC_ICMS = soma.icms.base;
    linha.VL_ICMS = soma.icms.valor;
    // What the base leaves out of the operation: a total of 100.00 with a base of 60.00 gives
    // 40.00, and a full base gives zero.
    linha.VL_RED_BC = soma.total - soma.icms.base;
}

auto PorModeloSerieEDia(const Item& item)
{
    // The key holds references into the document, not copies, so it is good only while the
    // document lives.
    return std::tie(item.documento->modelo, item.documento->serie, item.documento->data);
}

auto PorNota(const Item& item)
{
    // Unlike the key above, this one copies its values, so it does not depend on the text of the
    // number staying alive.
    return std::tuple(item.documento->serie, item.documento->numero.Text(), item.documento->data);
}

} // namespace

bool EhNotaManual(const Documento& pedido)
{
    return pedido.Numerado() && pedido.notaManual && pedido.modelo == u"2D";
}

QString ConsumidorIdentificado(const Documento& documento)
{
    // The punctuation goes before the comparison, so "111.111.111-11" also counts as no
    // identification. An empty result means that the consumer is not identified.
    const QString digitos = SomenteNumeros(documento.cpfDoConsumidor);
    return digitos == u"11111111111" ? QString() : digitos;
}

// Groups twice: each model, series and day makes a C300, and within it each tax treatment makes a
// C320, whose items go one by one to C321. A day with items at 18% and at 7% has one C300 and at
// least two C320.
void TSPED_EFD::ResumosDiariosDeNotas()
{
    for (const Itens& doDia : Agrupa(ItensDe(notasDeConsumidor_), PorModeloSerieEDia)) {
        const Item soma = Soma(doDia);
        // Any document of the group would do for the model, series and date, since the grouping
        // made them equal.
        const Documento& nota = *soma.documento;
        const NumerosDeOrdem numeros = NumeroOrdemRegistro61(escrituracao_.db, escrituracao_.opcoes.empresa, nota.data);
        auto& resumo = efd_.Bloco_C.New<TRegistroC300>();
        resumo.COD_MOD = nota.modelo;
        resumo.SER = nota.serie;
        resumo.NUM_DOC_INI = numeros.primeiro;
        resumo.NUM_DOC_FIN = numeros.ultimo;
        resumo.DT_DOC = nota.data;
        resumo.VL_DOC = soma.total;
        resumo.VL_PIS = soma.pis.valor;
        resumo.VL_COFINS = soma.cofins.valor;

        for (const Itens& grupo : Agrupa(doDia, PorTributacao)) {
            auto& analitico = resumo.RegistroC320.New();
            PreencheAnalitico(analitico, Soma(grupo));
            // The tax is passed on once, from the C320. The C321 lines below split the same amount
            // by item, and passing them on too would count it twice.
            Apura(analitico.VL_ICMS, true);
            for (const Item* item : grupo) {
                auto& linha = analitico.RegistroC321.New();
                linha.COD_ITEM = cadastros_.DeclaraItem(*item);
                linha.QTD = item->quantidade;
                linha.UNID = item->produto->unidade;
                linha.VL_ITEM = item->total;
                linha.VL_BC_ICMS = item->icms.base;
                linha.VL_ICMS = item->icms.valor;
                linha.VL_PIS = item->pis.valor;
                linha.VL_COFINS = item->cofins.valor;
            }
        }
        Escoa();
    }
}

// The notes are rebuilt from their items: those with the same series, number and date form one
// C350, and its totals are the sums of those items.
void TSPED_EFD::NotasDeConsumidor()
{
    for (const Itens& itens : Agrupa(ItensDe(notasDeConsumidor_), PorNota)) {
        const Item totais = Soma(itens);
        auto& nota = NotaDeConsumidor(*totais.documento, itens);
        nota.SER = totais.documento->serie;
        nota.VL_MERC = nota.VL_DOC = totais.total;
        nota.VL_PIS = totais.pis.valor;
        nota.VL_COFINS = totais.cofins.valor;
        for (const Item& soma : SomaPor(itens, PorTributacao)) {
            auto& linha = nota.RegistroC390.New();
            PreencheAnalitico(linha, soma);
            Apura(linha.VL_ICMS, true);
        }
        Escoa();
    }
}

/// These sales were also rung up on the fiscal printer, which is where their tax is charged.
void TSPED_EFD::NotasManuais()
{
    // The CFOP is left out of the key because every line is written with the same one. Items at
    // the same situation and rate with CFOPs 5101 and 5102 would otherwise give two lines that
    // differ only in value.
    const auto porSituacaoEAliquota = [](const Item& item) { return std::tie(item.icms.cst, item.icms.aliquota); };
    for (const Documento& pedido : notasManuais_) {
        const Itens itens = ItensDe(pedido);
        auto& nota = NotaDeConsumidor(pedido, itens);
        nota.SER = "D";
        // The values come from the order itself, not from the sum of its items as in
        // NotasDeConsumidor.
        nota.VL_MERC = nota.VL_DOC = pedido.total;
        nota.VL_PIS = pedido.pis.valor;
        nota.VL_COFINS = pedido.cofins.valor;
        for (const Item& soma : SomaPor(itens, porSituacaoEAliquota)) {
            auto& linha = nota.RegistroC390.New();
            // The base and the ICMS stay unset and Apura is not called, or the tax already charged
            // through the printer would count again.
            linha.CST_ICMS = soma.icms.cst;
            linha.CFOP = "5929";
            linha.ALIQ_ICMS = soma.icms.aliquota;
            linha.VL_OPR = soma.total;
        }
        Escoa();
    }
}

// Does what both kinds of note share: the C350 and its items in C370. The caller still has to fill
// the series, the totals and the C390 lines through the reference returned, and does so before it
// calls Escoa.
TRegistroC350& TSPED_EFD::NotaDeConsumidor(const Documento& documento, const Itens& itens)
{
    auto& nota = efd_.Bloco_C.New<TRegistroC350>();
    nota.NUM_DOC = documento.numero.Text();
    nota.DT_DOC = documento.data;
    nota.CNPJ_CPF = ConsumidorIdentificado(documento);
    for (const Item* item : itens) {
        auto& linha = nota.RegistroC370.New();
        // The new line is already in the count, so the numbering starts at 1.
        linha.NUM_ITEM = QString::number(nota.RegistroC370.Count());
        linha.COD_ITEM = cadastros_.DeclaraItem(*item);
        linha.QTD = item->quantidade;
        linha.UNID = item->produto->unidade;
        linha.VL_ITEM = item->total;
    }
    return nota;
}

} // namespace velvora::fiscal::icms_ipi
