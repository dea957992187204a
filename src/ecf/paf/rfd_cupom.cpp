/*
 * Saves the latest coupon to an INI file, reads it back, and turns it into the fixed-width bodies
 * of the E14, E15 and E21 lines. Reading and writing meet only in the section and key names, so a
 * name changed on one side must change on the other. Items and payments sit in numbered sections,
 * counted from 0 without gaps. The line builders leave the coupon as it is and add neither record
 * type nor check value; the RFD writer does that.
 */
#include "ecf/paf/rfd_cupom.h"

#include "base/datas.h"
#include "base/ini.h"
#include "base/numeros.h"
#include "ecf/paf/rfd_linha.h"

namespace velvora::ecf {
namespace {

// Index 0 gives "Item_Cupom000" and index 12 gives "Item_Cupom012". The number is one less than
// the item's number on the coupon.
QString SecaoDoItem(qsizetype indice)
{
    return "Item_Cupom" + ZerosEsquerda(indice, 3);
}

QString SecaoDoPagamento(qsizetype indice)
{
    return "Pagamento_Cupom" + ZerosEsquerda(indice, 2);
}

// Reads one section with a fallback for each kind of value. It refers to the Ini without owning
// it, so the Ini must live longer.
class LeitorDeSecao {
public:
    LeitorDeSecao(const Ini& ini, const QString& secao) : ini_(ini), secao_(secao) {}

    QString Texto(const char* chave) const { return ini_.Ler(secao_, chave); }
    int Inteiro(const char* chave) const { return int(ini_.LerInteiro(secao_, chave)); }
    double Numero(const char* chave) const { return ini_.LerDouble(secao_, chave); }
    Currency Valor(const char* chave) const { return LerCurrency(Texto(chave)).value_or(0); }
    /// One of the two letters of `validas`. `campo` names it in the refusal.
    char Letra(const char* chave, char padrao, const QString& campo, const QString& validas) const
    {
        // Only the first letter counts, in either case, so "percentual" is read as 'P'. An absent
        // key gives an empty text, which contains() accepts, and so ends in the default instead of
        // the refusal.
        const QString letra = Texto(chave).left(1).toUpper();
        if (!validas.contains(letra))
            throw Erro(QString("Valores válidos para %1, \"%2\" ou \"%3\"").arg(campo, validas[0], validas[1]));
        return letra.isEmpty() ? padrao : letra.front().toLatin1();
    }

private:
    const Ini& ini_;
    QString secao_;
};

void EscreverSecao(Ini& ini, const QString& secao, std::initializer_list<std::pair<const char*, QString>> chaves)
{
    for (const auto& [chave, valor] : chaves)
        ini.Escrever(secao, chave, valor);
}

// Up to eight decimals, without trailing zeros, so that a quantity or unit price with three or
// more places survives a restart.
QString Numero(Decimal valor)
{
    return FormatarNumero(u"0.########", valor);
}

QString Letra(char letra)
{
    return QChar::fromLatin1(letra);
}

int CasasDecimais(double valor)
{
    return ArredondarMeioPar(valor, 2) == ArredondarMeioPar(valor, 10) ? 2 : 3;
}

double TotalDoItem(const TVEVaRFDItemCupom& item, bool arredonda)
{
    // The first rounding removes binary noise, which truncation would turn into a lost cent: 0.29
    // x 100 is 28.999999999999996 in a double and would be cut to 28.99 instead of 29.00. Only
    // then is the total rounded or truncated, as the printer itself does.
    const double total =
        ArredondarMeioFora(item.Qtd * item.ValorUnitario + (item.Acrescimo - item.Desconto).ToDouble(), 11);
    return arredonda ? ArredondarMeioPar(total) : Truncar(total);
}

} // namespace

TVEVaRFDCupom TVEVaRFDCupom::LerArqINI(const QString& arquivo, QDate hoje)
{
    const Ini ini = Ini::Carregar(arquivo);
    const LeitorDeSecao cabecalho(ini, "Cupom");
    const QDate emissao = LerData(cabecalho.Texto("DataEmissao"), mascaraDataRFD);
    // A letter outside its allowed pair makes Letra throw, so no coupon comes back from such a
    // file. The keys must match those of GravarArqINI to the letter, "OdemDA" included, or a saved
    // value would silently turn into its default.
    TVEVaRFDCupom cupom{
        .CCF = cabecalho.Inteiro("CCF"),
        .COO = cabecalho.Inteiro("COO"),
        .DataEmissao = emissao.isValid() ? emissao : hoje,
        .SubTotal = cabecalho.Valor("SubTotal"),
        .Desconto = cabecalho.Valor("Desconto"),
        .Acrescimo = cabecalho.Valor("Acrescimo"),
        .TotalLiquido = cabecalho.Valor("TotalLiquido"),
        .TipoDesconto = cabecalho.Letra("TipoDesconto", 'V', "TVEVaRFDE14.TipoDesconto", "VP"),
        .TipoAcrescimo = cabecalho.Letra("TipoAcrescimo", 'V', "TVEVaRFDE14.TipoAcrescimo", "VP"),
        .OrdemDA = cabecalho.Letra("OdemDA", 'D', "TVEVaRFDE14.OrdemDA", "DA"),
        .Cancelado = cabecalho.Letra("Cancelado", 'N', "TVEVaRFDE14.Cancelado", "SN"),
        .NomeConsumidor = cabecalho.Texto("NomeConsumidor"),
        .DoctoConsumidor = cabecalho.Texto("DoctoConsumidor"),
    };
    // The search ends at the first number without a description, so a gap would hide the items
    // after it: with sections 000, 001 and 003, only two are read.
    for (int indice = 0; ini.Procurar(SecaoDoItem(indice), "Descricao"); ++indice) {
        const LeitorDeSecao item(ini, SecaoDoItem(indice));
        // The values are matched to the fields by position, and the first four are all texts, so a
        // change of order in the struct would still compile and mix them up.
        cupom.Itens.push_back({item.Texto("Codigo"), item.Texto("Descricao"), item.Texto("Aliquota"),
                               item.Texto("Unidade"), item.Numero("Qtd"), item.Numero("ValorUnit"),
                               item.Valor("Desconto"), item.Valor("Acrescimo"),
                               item.Letra("Cancelado", 'N', "TVEVaRFDItemCupom.Cancelado", "SN")});
    }
    for (int indice = 0; ini.Procurar(SecaoDoPagamento(indice), "Descricao"); ++indice) {
        const LeitorDeSecao pagamento(ini, SecaoDoPagamento(indice));
        cupom.Pagamentos.push_back({pagamento.Texto("Descricao"), pagamento.Valor("ValorPago")});
    }
    return cupom;
}

void TVEVaRFDCupom::GravarArqINI(const QString& arquivo) const
{
    // It starts from an empty Ini and not from the file on disk, so that nothing of an earlier,
    // longer coupon is carried over.
    Ini ini;
    EscreverSecao(ini, "Cupom",
                  {{"COO", Numero(COO)},
                   {"CCF", Numero(CCF)},
                   {"DataEmissao", FormatarData(DataEmissao, mascaraDataRFD)},
                   {"Desconto", Numero(Desconto)},
                   {"TipoDesconto", Letra(TipoDesconto)},
                   {"Acrescimo", Numero(Acrescimo)},
                   {"TipoAcrescimo", Letra(TipoAcrescimo)},
                   {"OdemDA", Letra(OrdemDA)},
                   {"Cancelado", Letra(Cancelado)},
                   {"SubTotal", Numero(SubTotal)},
                   {"TotalLiquido", Numero(TotalLiquido)},
                   {"NomeConsumidor", NomeConsumidor},
                   {"DoctoConsumidor", DoctoConsumidor}});
    for (int indice = 0; const TVEVaRFDItemCupom& item : Itens) {
        EscreverSecao(ini, SecaoDoItem(indice++),
                      {{"Codigo", item.Codigo},
                       {"Descricao", item.Descricao},
                       {"Qtd", Numero(item.Qtd)},
                       {"ValorUnit", Numero(item.ValorUnitario)},
                       {"Aliquota", item.Aliquota},
                       {"Unidade", item.Unidade},
                       {"Desconto", Numero(item.Desconto)},
                       {"Acrescimo", Numero(item.Acrescimo)},
                       {"Cancelado", Letra(item.Cancelado)}});
    }
    for (int indice = 0; const TVEVaRFDPagamentoCupom& pagamento : Pagamentos)
        EscreverSecao(ini, SecaoDoPagamento(indice++),
                      {{"Descricao", pagamento.Descricao}, {"ValorPago", Numero(pagamento.ValorPago)}});
    ini.Gravar(arquivo, Acesso::Normal, PaginaDeCodigo::Windows1252);
}

QByteArray TVEVaRFDCupom::LinhaE14() const
{
    // CancelarCupomDescarregado edits this line in place by position. The widths before Cancelado,
    // 6 + 6 + 8 + 14 + 13 + 1 + 13 + 1 + 14, add up to 76, which is posicaoDoCancelado, and the
    // COO starts after the 6 digits of the CCF. A field added or widened here must move those
    // constants too.
    LinhaRFD linha;
    linha.Numero(CCF, 6).Numero(COO, 6).Data(DataEmissao).Valor(SubTotal, 14);
    linha.Valor(Desconto, 13).Letra(TipoDesconto).Valor(Acrescimo, 13).Letra(TipoAcrescimo);
    linha.Valor(TotalLiquido, 14).Letra(Cancelado).Zeros(13).Letra(OrdemDA);
    return linha.Texto(NomeConsumidor, 40).Digitos(DoctoConsumidor, 14).Bytes();
}

QByteArrayList TVEVaRFDCupom::LinhasE15(bool impressoraArredonda) const
{
    QByteArrayList linhas;
    for (const TVEVaRFDItemCupom& item : Itens) {
        // The digits carry no decimal point, so the number of places is chosen for each item and
        // repeated at the end of its line: 1.5 is written as 0000150 with a 2, and 0.255 as
        // 0000255 with a 3.
        const int casasDaQtd = CasasDecimais(item.Qtd);
        const int casasDoPreco = CasasDecimais(item.ValorUnitario);
        LinhaRFD linha;
        // The COO comes before the CCF here and in E21, the reverse of E14. The item number counts
        // from 1, and cancelled items keep theirs.
        linha.Numero(COO, 6)
            .Numero(CCF, 6)
            .Numero(linhas.size() + 1, 3)
            .Texto(item.Codigo, 14)
            .Texto(item.Descricao, 100);
        linha.Numero(item.Qtd, 7, casasDaQtd).Texto(item.Unidade.trimmed().isEmpty() ? "UN" : item.Unidade, 3);
        linha.Numero(item.ValorUnitario, 8, casasDoPreco).Valor(item.Desconto, 8).Valor(item.Acrescimo, 8);
        linha.Valor(TotalDoItem(item, impressoraArredonda), 14).Texto(item.Aliquota, 7).Letra(item.Cancelado).Zeros(33);
        // 'A' when the printer rounds and 'T' when it truncates, which must agree with how
        // TotalDoItem got the total above.
        linhas << linha.Letra(impressoraArredonda ? 'A' : 'T').Numero(casasDaQtd, 1).Numero(casasDoPreco, 1).Bytes();
    }
    return linhas;
}

// The payments share the coupon's own COO and CCF; only the GNF comes from the caller. A coupon
// without payments gives an empty list.
QByteArrayList TVEVaRFDCupom::LinhasE21(int GNF) const
{
    QByteArrayList linhas;
    for (const TVEVaRFDPagamentoCupom& pagamento : Pagamentos)
        linhas << pagamento.LinhaE21(COO, CCF, GNF);
    return linhas;
}

// Also called directly for a payment made outside a coupon. The three counters are plain integers
// of equal width, so swapped arguments would go unnoticed.
QByteArray TVEVaRFDPagamentoCupom::LinhaE21(int COO, int CCF, int GNF) const
{
    LinhaRFD linha;
    linha.Numero(COO, 6).Numero(CCF, 6).Numero(GNF, 6);
    return linha.Texto(Descricao, 15).Valor(ValorPago, 13).Letra('N').Zeros(13).Bytes();
}

} // namespace velvora::ecf
