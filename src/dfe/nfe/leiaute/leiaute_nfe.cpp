/*
 * Runs through the whole note in layout order, handing each stretch to its own function, and
 * defines the short field forms that those functions share. One pass serves both directions: items
 * are numbered from the note when written and by position when read. The identification goes first
 * because later stretches consult its model, state and operation type.
 */
#include "dfe/nfe/leiaute/leiaute_nfe.h"

#include "base/numeros.h"
#include "dfe/chave.h"
#include "dfe/erro.h"

namespace velvora::nfe {
namespace {

/// The attribute numbers an item from 1 to 990, as written, though it is the position that numbers it.
void ConferirNumeroDoItem(const Trecho& item)
{
    const Conteudo numero = item.Atributo("nItem=");
    const QString digitos = numero.Texto();
    // The size is checked before the first digit is touched and before toInt, and a leading zero
    // is refused: "7" passes, "007" and "0" do not.
    const bool forma = !digitos.isEmpty() && digitos.size() <= 3 && digitos[0] != '0' &&
                       std::ranges::all_of(digitos, [](QChar c) { return c >= '0' && c <= '9'; }) &&
                       digitos.toInt() <= 990;
    if (numero.Aparado() || !forma)
        throw EVEVaDFeErro(AtributoForaDoTipo(
            item, "nItem", QString("\"%1\"; um item é numerado de 1 a 990.").arg(QString::fromUtf8(numero.Bytes()))));
}

void DescreverItens(const LeiauteNFe& xml, std::vector<TDet>& itens)
{
    xml.Lista("det", "H01", itens, [&](TDet& item) {
        if (xml.Escrevendo()) {
            xml.Atributo("nItem", item.Prod.nItem);
        } else {
            ConferirNumeroDoItem(xml.GrupoLido());
            // Counts on Lista having added the item before this runs, so the third one read gets
            // 3, whatever its attribute says.
            item.Prod.nItem = int(itens.size());
        }
        xml.Grupo("prod", "I01", [&] { DescreverProduto(xml, item.Prod); });
        DescreverImpostos(xml, item);
        xml.Campo(tcStr, "V01", "infAdProd", 1, 500, Opcional, item.infAdProd, "Informações adicionais do produto");
    });

    constexpr size_t maximo = 990;
    // Too many items only raise an alert; they are all described by then.
    if (itens.size() > maximo)
        xml.Alerta({"H02", "nItem", "Numero do item"}, alerta::kOcorrenciasDemais + QString::number(maximo));
}

} // namespace

void DescreverInfNFe(const LeiauteNFe& xml, TNFe& nota)
{
    xml.Grupo("ide", "B01", [&] { DescreverIde(xml, nota.Ide); });
    DescreverPartes(xml, nota);
    DescreverItens(xml, nota.Det);
    xml.Grupo("total", "W01", [&] { DescreverTotal(xml, nota.Total); });
    xml.Grupo("transp", "X01", [&] { DescreverTransporte(xml, nota.Transp); });
    DescreverPagamento(xml, nota);
    DescreverAdicionais(xml, nota);
}

void LeiauteNFe::Dinheiro(TextoFixo id, const Tags& tag, Ocorrencia ocorrencia, Currency& valor, TextoFixo rotulo) const
{
    Campo(tcDe2, id, tag, 1, 15, ocorrencia, valor, rotulo);
}

void LeiauteNFe::Aliquota(TextoFixo id, const Tags& tag, Ocorrencia ocorrencia, Currency& valor, TextoFixo rotulo) const
{
    // Four more characters than two decimals need room for: "18.00" has five and "18.0000" seven.
    const bool quatroCasas = Versao() >= 3.1;
    Campo(quatroCasas ? tcDe4 : tcDe2, id, tag, 1, quatroCasas ? 7 : 5, ocorrencia, valor, rotulo);
}

void LeiauteNFe::Data(TextoFixo id, const Tags& tag, Ocorrencia ocorrencia, QDate& data, TextoFixo rotulo) const
{
    Campo(tcDat, id, tag, 10, 10, ocorrencia, data, rotulo);
}

void LeiauteNFe::UF(TextoFixo id, const Tags& tag, Ocorrencia ocorrencia, QString& uf, TextoFixo rotulo) const
{
    // An optional state left empty is skipped whole, so ValidarUF is not run on an empty text.
    Se(ocorrencia == Obrigatorio || Algum({uf})).Campo(tcStr, id, tag, 2, 2, ocorrencia, uf, rotulo).Exigir(ValidarUF);
}

void LeiauteNFe::Chave(TextoFixo id, const Tags& tag, QString& chave, TextoFixo rotulo) const
{
    // Digitos comes before the check, which therefore works on the key's 44 digits.
    Campo(tcEsp, id, tag, 44, 44, Obrigatorio, Digitos(chave), rotulo).Exigir(ValidarChave);
}

} // namespace velvora::nfe
