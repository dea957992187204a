// The groups of the transport modes inside infModal. Each numbers its fields from #01.
#include "dfe/cte/leiaute/leiaute_cte.h"
#include "dfe/erro.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace velvora::cte {
namespace {

/// The group of each transport mode, as `ide/modal` names it; a CT-e OS has the road's alone.
std::string_view GrupoDoModal(TcteModal modal, bool cte)
{
    // A CT-e OS gets an empty name for every mode but the road's. ConferirModal relies on this: no
    // element has an empty name, so whatever mode group such a document holds differs from the
    // expected one and is refused.
    switch (modal) {
    case mdRodoviario: return cte ? "rodo" : "rodoOS";
    case mdAereo: return cte ? "aereo" : "";
    case mdAquaviario: return cte ? "aquav" : "";
    case mdFerroviario: return cte ? "ferrov" : "";
    case mdDutoviario: return cte ? "duto" : "";
    case mdMultimodal: return cte ? "multimodal" : "";
    }
    // Reached when the value is none of the enumerators above, for instance a mode that was not
    // set; it is treated like a mode without a group.
    return {};
}

/// `infModal` holds one group of a mode, the one that `ide/modal` names: another, or a second, refuses the document
/// at its place, whether or not the schemas are there to say so.
void ConferirModal(const Trecho& infModal, TcteModal modal, bool cte)
{
    // The names of both kinds of document are listed together, so that a <rodo> in a CT-e OS is
    // recognised as a mode and refused. A child whose name is not here is passed over by this
    // check.
    constexpr std::string_view kModais[] = {"rodo", "rodoOS", "aereo", "aquav", "ferrov", "duto", "multimodal"};
    const std::string_view esperado = GrupoDoModal(modal, cte);
    // The group's own children, in order, in one walk over its tags.
    std::vector<Trecho> achados;
    // Repeated groups are kept as they come, since two of the same name also count as a second
    // mode.
    for (const Trecho& filho : infModal.Elementos())
        if (std::ranges::find(kModais, filho.Nome()) != std::end(kModais))
            achados.push_back(filho);
    // A place is worked out only for a refusal: in a file of many documents it costs a walk over the file.
    if (achados.empty() || (achados.size() == 1 && achados[0].Nome() == esperado))
        return;
    // Once here, the loop always ends in a refusal, at the first offender in document order. With
    // the road mode in a CT-e, <aereo> then <rodo> is refused at <aereo> for its name, while
    // <rodo> then <aereo> passes the first turn and is refused at <aereo> as a second mode. An
    // infModal with no mode group has already returned above, without an error.
    for (size_t i = 0; i < achados.size(); ++i) {
        const Trecho& filho = achados[i];
        const Posicao onde = filho.Lugar();
        const QString nome = QString::fromUtf8(filho.Nome().data(), qsizetype(filho.Nome().size()));
        // Tested before the name, so a second group is reported as such even when it repeats the
        // expected one.
        if (i > 0)
            throw EVEVaDFeErro(QString("O XML não é lido: na linha %1, coluna %2, <%3> é um segundo modal em "
                                       "<infModal>, que tem um só.")
                                   .arg(onde.linha)
                                   .arg(onde.coluna)
                                   .arg(nome));
        // Only the first group gets this far. The last three texts go into the message in a single
        // arg call, so that a percent sign in one of them is not taken for a marker of the next.
        // %5 names the expected group, or says that the mode has none.
        if (filho.Nome() != esperado)
            throw EVEVaDFeErro(
                QString("O XML não é lido: na linha %1, coluna %2, o modal é <%3>, e <ide><modal> diz %4%5.")
                    .arg(onde.linha)
                    .arg(onde.coluna)
                    .arg(nome, QString::fromLatin1(dfe::ParaCodigo(modal)),
                         esperado.empty()
                             ? QString(", que não tem grupo ali")
                             : QString(" (<%1>)").arg(QLatin1StringView(esperado.data(), qsizetype(esperado.size())))));
    }
}

constexpr const char* kRNTRC = "Registro Nacional de Transportadores Rodoviários de Carga";
constexpr const char* kCodigoDaUF = "Código do UF (Unidade da Federação)";
constexpr const char* kInscricao = "Inscrição Estadual";

// The numbering starts again in each mode, hence two digits and not the usual three: Id(8) names
// "#08".
IdDeCampo Id(int numero)
{
    return IdDoCampo(numero, 2);
}

/// "ISENTO" as it stands, else the registration's eight digits.
void DescreverRNTRC(const LeiauteCTe& xml, int id, QString& rntrc)
{
    // The comparison is exact. "ISENTO" is written whole with a size of 6; anything else, "isento"
    // in small letters included, is reduced to its digits and held to a size of 8, so "12.345.678"
    // goes out as "12345678".
    const bool isento = rntrc == "ISENTO";
    const int tamanho = isento ? 6 : 8;
    xml.Campo(tcStr, Id(id), "RNTRC", tamanho, tamanho, Obrigatorio,
              EscritoComo(rntrc, isento ? rntrc : SomenteNumeros(rntrc)), kRNTRC);
}

/// A state of the road groups, checked.
void DescreverUFDaEstrada(const LeiauteCTe& xml, int id, QString& uf)
{
    // The state is tested after the field is described, and only when writing: the reader keeps an
    // unknown abbreviation as it found it.
    xml.Campo(tcStr, Id(id), "UF", 2, 2, Obrigatorio, uf, kCodigoDaUF);
    if (xml.Escrevendo() && !ValidarUF(uf))
        xml.Alerta({Id(id), "UF", "Sigla da UF"}, alerta::kInvalido);
}

/// An owner's registration, when there is one: "ISENTO" as it stands, else its digits. Where the layout takes an
/// empty one (`vazia`), it goes with the owner's state, and is written whenever either is there.
void DescreverInscricaoDoDono(const LeiauteCTe& xml, int id, QString& ie, const QString& uf, bool vazia = false)
{
    // With `vazia`, an empty registration beside the state "SP" still gives an IE element: the
    // minimum size drops to 0 and the validity test is skipped for it. Without `vazia`, a blank
    // registration writes nothing, whatever the state, and a present one needs at least 2 digits
    // unless it is "ISENTO".
    const QString inscricao = ie == "ISENTO" ? ie : SomenteNumeros(ie);
    const bool escrita = vazia ? Algum({ie, uf}) : !ie.trimmed().isEmpty();
    xml.Se(escrita)
        .Campo(tcStr, Id(id), "IE", inscricao == "ISENTO" || vazia ? 0 : 2, 14, Obrigatorio, EscritoComo(ie, inscricao),
               kInscricao)
        .Exigir(!xml.Opcoes.ValidarInscricoes || (vazia && inscricao.isEmpty()) || IEValida(ie, uf));
}

// One collection order of the road mode. These fields are described for every layout version,
// unlike the vehicles, seals and drivers beside them.
void DescreverOrdemDeColeta(const LeiauteCTe& xml, TOcc& ordem)
{
    xml.Texto(Id(7), "serie", 1, 3, Opcional, ordem.serie, "Série do Documento Fiscal");
    xml.Campo(tcInt, Id(8), "nOcc", 1, 6, Obrigatorio, ordem.nOcc, "Número da Ordem de Coleta");
    xml.Data(Id(9), "dEmi", Obrigatorio, ordem.dEmi, "Data de emissão");
    TEmiOCC& emissor = ordem.emiOcc;
    xml.Grupo("emiOcc", Id(10), [&] {
        // Writing hands the CNPJ to the generator's own routine together with the country code,
        // while reading takes a plain text of 14 characters. Both branches must keep the same ID
        // and fill the same field.
        if (xml.Escrevendo())
            xml.Gerador().wCampoCNPJ(Id(11), emissor.CNPJ, kCodigoBrasil);
        else
            xml.Texto(Id(11), "CNPJ", 14, 14, Obrigatorio, emissor.CNPJ, "CNPJ(MF)");
        xml.Texto(Id(12), "cInt", 1, 10, Opcional, emissor.cInt, "Código interno do emitente");
        // The registration is written as digits but tested as it was given, against the issuer's
        // state, which the layout places after it. The test is skipped when the options turn the
        // validation of registrations off.
        xml.Campo(tcStr, Id(13), "IE", 2, 14, Obrigatorio, Digitos(emissor.IE), kInscricao)
            .Exigir(!xml.Opcoes.ValidarInscricoes || IEValida(emissor.IE, emissor.UF));
        DescreverUFDaEstrada(xml, 14, emissor.UF);
        xml.Fone(Id(15), emissor.fone);
    });
}

// One vehicle of a full load. DescreverRodo writes it only for layouts before 3.00; the order of
// the calls is the order of the elements, so a new field has to go in at its place.
void DescreverVeiculo(const LeiauteCTe& xml, TVeic& veiculo)
{
    xml.Texto(Id(22), "cInt", 1, 10, Opcional, veiculo.cInt, "Código interno do Veículo");
    xml.Texto(Id(23), "RENAVAM", 9, 11, Obrigatorio, veiculo.RENAVAM, "RENAVAM");
    xml.Texto(Id(24), "placa", 1, 7, Obrigatorio, veiculo.placa, "Placa do Veículo");
    xml.Campo(tcInt, Id(25), "tara", 1, 6, Obrigatorio, veiculo.tara, "Tara em KG");
    xml.Campo(tcInt, Id(26), "capKG", 1, 6, Obrigatorio, veiculo.capKG, "Capacidade em KG");
    xml.Campo(tcInt, Id(27), "capM3", 1, 3, Obrigatorio, veiculo.capM3, "Capacidade em M3");
    xml.Codigo(Id(28), "tpProp", veiculo.tpProp, "Tipo de Proprietário");
    xml.Codigo(Id(29), "tpVeic", veiculo.tpVeic, "Tipo de Veículo");
    xml.Codigo(Id(30), "tpRod", veiculo.tpRod, "Tipo de Rodado", 2);
    xml.Codigo(Id(31), "tpCar", veiculo.tpCar, "Tipo de Carroceria", 2);
    DescreverUFDaEstrada(xml, 32, veiculo.UF);
    // The owner's group depends on the document number, the RNTRC or the name. A registration, a
    // state or an owner type alone does not bring it out, so those values are then not written.
    TProp& dono = veiculo.Prop;
    xml.Se(Algum({dono.CNPJCPF, dono.RNTRC, dono.xNome})).Grupo("prop", Id(33), [&] {
        xml.CNPJCPF(Id(34), Id(35), dono.CNPJCPF);
        DescreverRNTRC(xml, 36, dono.RNTRC);
        xml.Texto(Id(37), "xNome", 2, 60, Obrigatorio, dono.xNome, "Razão Social ou Nome");
        DescreverInscricaoDoDono(xml, 38, dono.IE, dono.UF);
        DescreverUFDaEstrada(xml, 39, dono.UF);
        // Same tag as the vehicle's own tpProp above, but another field: this one stands inside
        // <prop> and belongs to the owner.
        xml.Codigo(Id(40), "tpProp", dono.tpProp, "Tipo de Proprietário");
    });
}

void DescreverRodo(const LeiauteCTe& xml, TRodo& rodo)
{
    // `antigo` holds what layout 3.00 dropped, and `lotado` narrows that further to full loads.
    // Both conditions bind the writer alone. That matters for `lotado`, which looks at `lota`
    // before the reader has filled it a few lines below: the vehicles and drivers of a document
    // being read are still taken.
    const LeiauteCTe antigo = xml.AntesDe300();
    const LeiauteCTe lotado = antigo.Se(rodo.lota == ltSim);
    DescreverRNTRC(xml, 2, rodo.RNTRC);
    antigo.Data(Id(3), "dPrev", Obrigatorio, rodo.dPrev, "Data prevista de entrega");
    antigo.Codigo(Id(4), "lota", rodo.lota, "Indicador de lotação");
    antigo.Texto(Id(5), "CIOT", 12, 12, Opcional, rodo.CIOT, "Código Identificador da Operação de Transporte");
    xml.Lista("occ", Id(6), rodo.occ, [&](TOcc& ordem) { DescreverOrdemDeColeta(xml, ordem); });
    // The limit is asked of the same object that describes the list: `xml` here, where the list
    // belongs to every version, and `antigo` or `lotado` below, where it does not.
    xml.Maximo(Id(6), "occ", rodo.occ.size(), 10, "Ordens de Coleta associados");
    antigo.Lista("valePed", Id(16), rodo.valePed, [&](TValePed& vale) {
        xml.Texto(Id(17), "CNPJForn", 14, 14, Obrigatorio, vale.CNPJForn, "CNPJ(MF)");
        xml.Texto(Id(18), "nCompra", 1, 20, Obrigatorio, vale.nCompra, "Número do Comprovante de Compra");
        xml.Texto(Id(19), "CNPJPg", 14, 14, Opcional, vale.CNPJPg, "CNPJ(MF)");
        xml.Dinheiro(Id(20), "vValePed", Obrigatorio, vale.vValePed, "Valor do Vale-Pedagio");
    });
    antigo.Maximo(Id(16), "valePed", rodo.valePed.size(), 990, "Valor do Vale-Pedagio");
    lotado.Lista("veic", Id(21), rodo.veic, [&](TVeic& veiculo) { DescreverVeiculo(xml, veiculo); });
    lotado.Maximo(Id(21), "veic", rodo.veic.size(), 4, "Veiculos");
    antigo.Lista("lacRodo", Id(41), rodo.lacRodo, [&](TLacre& lacre) {
        xml.Texto(Id(42), "nLacre", 1, 20, Obrigatorio, lacre.nLacre, "Número dos Lacres");
    });
    antigo.Maximo(Id(41), "lacRodo", rodo.lacRodo.size(), 990, "Grupo de lacres");
    lotado.Lista("moto", Id(43), rodo.moto, [&](TMoto& motorista) {
        xml.Texto(Id(44), "xNome", 2, 60, Obrigatorio, motorista.xNome, "Razão Social ou Nome");
        xml.Texto(Id(45), "CPF", 11, 11, Obrigatorio, motorista.CPF, "CPF");
    });
    lotado.Maximo(Id(43), "moto", rodo.moto.size(), 990, "Grupo de lacres");
}

/// The chartering authorisation when there is one, else the state registration number.
/// Read from the group's own children: the vehicle's owner has its own.
void DescreverAutorizacao(const LeiauteCTe& xml, int id, bool temTAF, QString& taf, QString& registro)
{
    // Writing takes exactly one of the two. With no authorisation the registration is described as
    // mandatory, even if it is empty too. Reading tries both, since the condition does not bind
    // it, and fills whichever the document holds. The IDs follow each other: 2 and 3 for the
    // company, 10 and 11 for the owner.
    xml.SoFilhos().Se(temTAF).Texto(Id(id), "TAF", 12, 12, Obrigatorio, taf, "Termo de Autorização de Fretamento");
    xml.SoFilhos().Se(!temTAF).Texto(Id(id + 1), "NroRegEstadual", 25, 25, Obrigatorio, registro,
                                     "Número do Registro Estadual");
}

void DescreverRodoOS(const LeiauteCTe& xml, TRodoOS& rodo)
{
    DescreverAutorizacao(xml, 2, !rodo.TAF.isEmpty(), rodo.TAF, rodo.NroRegEstadual);
    TVeicOS& veiculo = rodo.veic;
    // The vehicle is optional as a whole: without a value in any of its fields the group is left
    // out, mandatory fields and all.
    xml.SeTiver().Grupo("veic", Id(4), [&] {
        xml.Texto(Id(5), "placa", 1, 7, Obrigatorio, veiculo.placa, "Placa do Veículo");
        xml.Texto(Id(6), "RENAVAM", 9, 11, Opcional, veiculo.RENAVAM, "RENAVAM");
        TPropOS& dono = veiculo.prop;
        // Here the document number or the name decides. An owner who has nothing but an
        // authorisation or a registration is not written.
        xml.Se(Algum({dono.CNPJCPF, dono.xNome})).Grupo("prop", Id(7), [&] {
            xml.CNPJCPF(Id(8), Id(9), dono.CNPJCPF);
            // The owner's own authorisation decides, so that its number is never lost to the company's.
            DescreverAutorizacao(xml, 10, !dono.TAF.isEmpty(), dono.TAF, dono.NroRegEstadual);
            xml.Texto(Id(12), "xNome", 2, 60, Obrigatorio, dono.xNome, "Razão Social ou Nome");
            // The registration and its state go together, or neither.
            DescreverInscricaoDoDono(xml, 13, dono.IE, dono.UF, true);
            DescreverUFDaEstrada(xml.Se(Algum({dono.IE, dono.UF})), 14, dono.UF);
            xml.Codigo(Id(15), "tpProp", dono.tpProp, "Tipo de Proprietário");
        });
        // Not the owner's, which comes first.
        xml.SoFilhos().Texto(Id(16), "UF", 2, 2, Opcional, veiculo.UF, kCodigoDaUF);
    });
    // The chartering's details, which the model does not keep.
    xml.Conhecer("infFretamento");
}

/// Repeated elements of one value each, such as the handling codes.
void DescreverRepetido(const LeiauteCTe& xml, TextoFixo id, QByteArrayView tag, int tamanho, std::vector<int>& valores,
                       TextoFixo rotulo)
{
    // The values are plain integers and not groups with fields, so the reader walks the elements
    // by hand.
    if (xml.Lendo()) {
        // Without this the elements would not count as known at this place, because no field
        // description names them when reading.
        xml.Conhecer(tag);
        // Reading replaces the list; values left from an earlier use of the object must not stay
        // in front of the new ones.
        valores.clear();
        for (const Trecho& elemento : xml.GrupoLido().Grupos({tag.data(), static_cast<size_t>(tag.size())})) {
            // The element is checked before its text is turned into a number, so that the check
            // sees the text as the document has it.
            xml.ConferirElemento(elemento);
            valores.push_back(elemento.Interior().Inteiro());
        }
        return;
    }
    // One element goes out for each value, in the order of the list, and an empty list writes
    // nothing. `tamanho` is the smallest size and 2 the largest: DescreverAereo passes 2 from
    // layout 3.00 and 1 before.
    for (int& valor : valores)
        xml.Campo(tcInt, id, tag, tamanho, 2, Opcional, valor, rotulo);
}

void DescreverPerigosoAereo(const LeiauteCTe& xml, TPeriAereo& perigoso)
{
    xml.Texto(Id(16), "nONU", 2, 4, Obrigatorio, perigoso.nONU, "Número ONU/UN");
    xml.Texto(Id(17), "qTotEmb", 1, 20, Obrigatorio, perigoso.qTotEmb,
              "Quantidade total de volumes contendo artigos perigosos");
    // The totals have no condition: each dangerous item that is written carries this group.
    xml.Grupo("infTotAP", Id(18), [&] {
        xml.Campo(tcDe4, Id(19), "qTotProd", 1, 15, Obrigatorio, perigoso.infTotAP.qTotProd,
                  "Quantidade total de artigos perigosos");
        xml.Codigo(Id(20), "uniAP", perigoso.infTotAP.uniAP, "Unidade de medida");
    });
}

void DescreverAereo(const LeiauteCTe& xml, TAereo& aereo)
{
    const LeiauteCTe antigo = xml.AntesDe300();
    const LeiauteCTe desde300 = xml.Desde300();
    xml.Numero(tcInt, Id(2), "nMinu", 9, 9, aereo.nMinu, "Número da Minuta");
    xml.Texto(Id(3), "nOCA", 11, 11, Opcional, aereo.nOCA, "Número Operacional do Conhecimento Aéreo");
    xml.Data(Id(4), "dPrevAereo", Opcional, aereo.dPrevAereo, "Data prevista de entrega");
    antigo.Texto(Id(5), "xLAgEmi", 1, 20, Opcional, aereo.xLAgEmi, "Identificação do Emissor");
    antigo.Texto(Id(6), "IdT", 1, 14, Opcional, aereo.IdT, "Identificação Interna do Tomador");
    TTarifa& tarifa = aereo.tarifa;
    // The tariff changes place between versions, so its description is kept once and called at
    // both places. `onde` decides whether the group is written there; the fields inside use `xml`,
    // since the group has already settled the version.
    const auto descreverTarifa = [&](const LeiauteCTe& onde) {
        onde.Grupo("tarifa", Id(7), [&] {
            xml.Texto(Id(8), "CL", 1, 2, Opcional, tarifa.CL, "Classe");
            xml.Texto(Id(9), "cTar", 1, 4, Opcional, tarifa.cTar, "Código da Tarifa");
            // Required from layout 3.00, zero and all.
            xml.Dinheiro(Id(10), "vTar", ObrigatorioSe(xml.Versao() >= 3), tarifa.vTar, "Valor da Tarifa");
        });
    };
    // Written here for layouts before 3.00. This is also the one call that reads the tariff, in
    // any version, because the condition of `antigo` does not bind the reader.
    descreverTarifa(antigo);
    // From layout 3.00 the group is required, and comes before the tariff.
    TNatCarga& natureza = aereo.natCarga;
    // Before layout 3.00 the group needs a dimension, a special cargo code or at least one
    // handling code. From 3.00 it is written even when all three are missing.
    const bool temNatureza = Algum({natureza.xDime, natureza.cIMP}) || !natureza.cinfManu.empty();
    xml.Se(temNatureza || xml.Versao() >= 3).Grupo("natCarga", Id(11), [&] {
        xml.Texto(Id(12), "xDime", 5, 14, Opcional, natureza.xDime, "Dimensão");
        DescreverRepetido(xml, Id(13), "cInfManu", xml.Versao() >= 3 ? 2 : 1, natureza.cinfManu,
                          "Informações de Manuseio");
        antigo.Texto(Id(14), "cIMP", 3, 3, Opcional, natureza.cIMP, "Carga Especial");
    });
    // The place of the tariff from layout 3.00. Without the test for writing, the reader would go
    // through the group a second time.
    if (xml.Escrevendo())
        descreverTarifa(desde300);
    desde300.Lista("peri", Id(15), aereo.peri, [&](TPeriAereo& perigoso) { DescreverPerigosoAereo(xml, perigoso); });
}

void DescreverConteiner(const LeiauteCTe& xml, TdetCont& conteiner)
{
    xml.Texto(Id(17), "nCont", 1, 20, Obrigatorio, conteiner.nCont, "Identificação do Container");
    // The tag is <lacre> from layout 3.00 and <Lacre> before, and the names are case sensitive.
    // The writer goes by the version; the reader goes by what the container really holds, so
    // either spelling is read in either version. A container without seals falls to <Lacre> and
    // gives an empty list.
    const bool minusculo = xml.Lendo() ? static_cast<bool>(xml.GrupoLido().Grupo("lacre")) : xml.Versao() >= 3;
    const char* tagDoLacre = minusculo ? "lacre" : "Lacre";
    xml.Lista(tagDoLacre, Id(18), conteiner.Lacre, [&](TLacre& lacre) {
        xml.Texto(Id(19), "nLacre", 1, 20, Obrigatorio, lacre.nLacre, "Número dos Lacres");
    });
    xml.Maximo(Id(18), tagDoLacre, conteiner.Lacre.size(), 3, "Número dos Lacres");
    TInfDocAquav& documentos = conteiner.infDoc;
    // Either kind of note is enough for the group; without any, no empty <infDoc> is left behind.
    // When both lists are filled both are written, the paper notes first.
    xml.Se(!documentos.infNF.empty() || !documentos.infNFe.empty()).Grupo("infDoc", Id(20), [&] {
        xml.Lista("infNF", Id(21), documentos.infNF, [&](TInfNFAquav& nota) {
            xml.Texto(Id(22), "serie", 1, 3, Obrigatorio, nota.serie, "Série do Documento Fiscal");
            xml.Texto(Id(23), "nDoc", 1, 20, Obrigatorio, nota.nDoc, "Número da Nota Fiscal");
            // The rated quantity is optional: it is written when it is not zero, or when the
            // document read had it, even as zero.
            xml.Numero(tcDe3, Id(24), "unidRat", 1, xml.DigitosDoRateio(), nota.unidRat, "Quantidade Rateada");
        });
        xml.Maximo(Id(21), "infNF", documentos.infNF.size(), 999, "Informações da Nota Fiscal");
        xml.Lista("infNFe", Id(25), documentos.infNFe, [&](TInfNFeAquav& nota) {
            xml.Chave(Id(26), "chave", nota.chave, "Chave de acesso das NF-e referenciadas",
                      "Chave de acesso das NF-e referenciadas", tcStr);
            xml.Numero(tcDe3, Id(27), "unidRat", 1, xml.DigitosDoRateio(), nota.unidRat, "Quantidade Rateada");
        });
        xml.Maximo(Id(25), "infNFe", documentos.infNFe.size(), 999, "Informações da Nota Fiscal");
    });
}

void DescreverAquav(const LeiauteCTe& xml, TAquav& aquav)
{
    const LeiauteCTe antigo = xml.AntesDe300();
    xml.Dinheiro(Id(2), "vPrest", Obrigatorio, aquav.vPrest, "Valor da prestação BC do AFRMM");
    xml.Dinheiro(Id(3), "vAFRMM", Obrigatorio, aquav.vAFRMM, "Valor da AFRMM");
    antigo.Texto(Id(4), "nBooking", 1, 10, Opcional, aquav.nBooking, "Número do Booking");
    antigo.Texto(Id(5), "nCtrl", 1, 10, Opcional, aquav.nCtrl, "Número de Controle");
    xml.Texto(Id(6), "xNavio", 1, 60, Obrigatorio, aquav.xNavio, "Identificação do Navio");
    xml.Lista("balsa", Id(7), aquav.balsa, [&](TBalsa& balsa) {
        xml.Texto(Id(8), "xBalsa", 1, 60, Obrigatorio, balsa.xBalsa, "Identificador da Balsa");
    });
    xml.Maximo(Id(7), "balsa", aquav.balsa.size(), 3, "Identificador da Balsa");
    xml.Texto(Id(9), "nViag", 1, 10, Opcional, aquav.nViag, "Número da Viagem");
    xml.Codigo(Id(10), "direc", aquav.direc, "Direção");
    antigo.Texto(Id(11), "prtEmb", 1, 60, Opcional, aquav.prtEmb, "Porto de Embarque");
    antigo.Texto(Id(12), "prtTrans", 1, 60, Opcional, aquav.prtTrans, "Porto de Transbordo");
    antigo.Texto(Id(13), "prtDest", 1, 60, Opcional, aquav.prtDest, "Porto de Destino");
    // From layout 3.00 the kind of navigation closes the group.
    const auto descreverNavegacao = [&](const LeiauteCTe& onde) {
        // Required before layout 3.00 and optional from then on. The version is asked of the
        // document and not of `onde`, so the answer is the same at both calls.
        onde.Campo(tcStr, Id(14), "tpNav", 1, 1, ObrigatorioSe(xml.Versao() < 3), aquav.tpNav, "Tipo de Navegação");
    };
    // As with the air tariff, this call writes the field for the older layouts and reads it for
    // all of them; the one at the end only writes.
    descreverNavegacao(antigo);
    xml.Texto(Id(15), "irin", 1, 10, Obrigatorio, aquav.irin, "Irin do navio sempre deverá ser informado");
    xml.Lista("detCont", Id(16), aquav.detCont, [&](TdetCont& conteiner) { DescreverConteiner(xml, conteiner); });
    xml.Maximo(Id(16), "detCont", aquav.detCont.size(), 999, "Detalhamento dos Containers");
    if (xml.Escrevendo())
        descreverNavegacao(xml.Desde300());
}

void DescreverFerrovia(const LeiauteCTe& xml, TFerroEnv& ferrovia)
{
    if (xml.Escrevendo())
        xml.Gerador().wCampoCNPJ(Id(10), ferrovia.CNPJ, kCodigoBrasil);
    else
        xml.Texto(Id(10), "CNPJ", 14, 14, Obrigatorio, ferrovia.CNPJ, "CNPJ(MF)");
    xml.Texto(Id(11), "cInt", 1, 10, Opcional, ferrovia.cInt, "Código interno da Ferrovia envolvida");
    // Exempt or not, a railway's registration is its digits.
    xml.Se(!ferrovia.IE.trimmed().isEmpty())
        .Campo(tcStr, Id(12), "IE", 2, 14, Obrigatorio, Digitos(ferrovia.IE), kInscricao)
        .Exigir(!xml.Opcoes.ValidarInscricoes || IEValida(ferrovia.IE, ferrovia.enderFerro.UF));
    xml.Texto(Id(13), "xNome", 2, 60, Obrigatorio, ferrovia.xNome, "Razão Social ou Nome");
    // The address numbers its own fields from 15 on, in two digits like the rest of the mode. Its
    // state is also the one that the registration above is tested against.
    xml.Grupo("enderFerro", Id(14),
              [&] { DescreverEndereco(xml, 15, ferrovia.enderFerro, TipoDeEndereco::Ferrovia, 2); });
}

void DescreverFerrov(const LeiauteCTe& xml, TFerrov& ferrov)
{
    const LeiauteCTe antigo = xml.AntesDe300();
    const LeiauteCTe desde300 = xml.Desde300();
    // The freight and the railways each have two possible places, the mutual traffic group or the
    // mode itself, so each is described once here and called where the version wants it.
    const auto descreverFrete = [&](const LeiauteCTe& onde) {
        onde.Dinheiro(Id(8), "vFrete", Obrigatorio, ferrov.vFrete, "Valor Total do Frete");
    };
    const auto descreverFerrovias = [&](const LeiauteCTe& onde) {
        // Reading lets Lista fill the vector. Writing goes railway by railway instead, so that
        // each has its own condition: one with neither CNPJ nor name is skipped, and the others
        // still go out.
        if (onde.Lendo()) {
            onde.Lista("ferroEnv", Id(9), ferrov.ferroEnv,
                       [&](TFerroEnv& ferrovia) { DescreverFerrovia(xml, ferrovia); });
            return;
        }
        for (TFerroEnv& ferrovia : ferrov.ferroEnv)
            onde.Se(Algum({ferrovia.CNPJ, ferrovia.xNome})).Grupo("ferroEnv", Id(9), [&] {
                DescreverFerrovia(xml, ferrovia);
            });
    };

    xml.Codigo(Id(2), "tpTraf", ferrov.tpTraf, "Tipo de Tráfego");
    // From layout 3.00 the freight and the railways involved stand inside the mutual traffic. They are read wherever
    // they stand.
    // Mutual traffic has the group, unless the document read had none; any other has it only when the document
    // holds one.
    TTrafMut& mutuo = ferrov.trafMut;
    // Mutual traffic in a document that was read without the group stays without it, until someone
    // sets respFat or ferrEmi. Another kind of traffic with either of them set keeps its group.
    // From layout 3.00 the freight and the railways are written only inside it, so where this is
    // false they are not written at all.
    const bool temMutuo = (ferrov.tpTraf == ttMutuo && !mutuo.ausenteNoLido) || mutuo.respFat || mutuo.ferrEmi;
    const bool achado = xml.Se(temMutuo).Grupo("trafMut", Id(3), [&] {
        xml.Campo(tcStr, Id(4), "respFat", 1, 1, Obrigatorio, mutuo.respFat, "Responsável pelo Faturamento");
        xml.Campo(tcStr, Id(5), "ferrEmi", 1, 1, Obrigatorio, mutuo.ferrEmi, "Ferrovia Emitente do CTe");
        // Read here too where it stands here, so that it is held to its type in the group.
        if (xml.Escrevendo() || xml.GrupoLido().Filho("vFrete"))
            descreverFrete(desde300);
        // Stands between the freight and the railways, and is written from layout 3.00 only.
        desde300.Texto(Id(5), "chCTeFerroOrigem", 44, 44, Opcional, ferrov.trafMut.chCTeFerroOrigem,
                       "Chave de acesso do CT-e emitido pelo ferrovia de origem");
        if (xml.Escrevendo())
            descreverFerrovias(desde300);
        // Read below with the mode's own, wherever they stand.
        xml.Conhecer("vFrete");
        xml.Conhecer("ferroEnv");
    });
    // Only a reading may change the flag. It is what lets a document be read and written again
    // without gaining a group that it did not have; writing leaves it alone.
    if (xml.Lendo())
        mutuo.ausenteNoLido = !achado;
    xml.Texto(Id(6), "fluxo", 1, 10, Obrigatorio, ferrov.fluxo, "Fluxo Ferroviário");
    antigo.Texto(Id(7), "idTrem", 1, 7, Opcional, ferrov.idTrem, "Identificação do Trem");
    // These two calls write for layouts before 3.00, and read for every version. A freight already
    // read inside the mutual traffic is read again here into the same field.
    descreverFrete(antigo);
    descreverFerrovias(antigo);
    // The wagons belong to layouts before 3.00. The capacity is an optional number, left out when
    // it is zero and was not read, while the real and the charged weights are required.
    antigo.Lista("detVag", Id(23), ferrov.detVag, [&](TDetVag& vagao) {
        xml.Campo(tcInt, Id(24), "nVag", 8, 8, Obrigatorio, vagao.nVag, "Identificação do vagão");
        xml.Dinheiro(Id(25), "cap", vagao.cap, "Capacidade em Toneladas", 5);
        xml.Texto(Id(26), "tpVag", 3, 3, Opcional, vagao.tpVag, "Tipo de Vagão");
        xml.Dinheiro(Id(27), "pesoR", Obrigatorio, vagao.pesoR, "Peso Real em Toneladas", 5);
        xml.Dinheiro(Id(28), "pesoBC", Obrigatorio, vagao.pesoBC, "Peso Base de Calculo de Frete em Toneladas", 5);
    });
    antigo.Maximo(Id(23), "detVag", ferrov.detVag.size(), 990, "Identificação do vagão");
}

} // namespace

void DescreverModal(const LeiauteCTe& xml, TInfCTeNorm& normal)
{
    // The mode comes from `ide`, so when reading, `ide` must have been filled before this runs;
    // otherwise the check below compares the groups with the wrong mode.
    const TcteModal modal = xml.CTe.ide.modal;
    // Done before any group is described, so that a document with the wrong mode or with two of
    // them is refused before its data reaches the model.
    if (xml.Lendo())
        ConferirModal(xml.GrupoLido(), modal, xml.EhCTe());
    // The conditions exclude one another, so the writer puts out at most one group. They do not
    // bind the reader, which tries each group in turn; the check above has left it no more than
    // the one that `ide` names.
    xml.Se(modal == mdRodoviario && xml.EhCTe()).Grupo("rodo", Id(1), [&] { DescreverRodo(xml, normal.rodo); });
    // Unlike <rodo>, this group is left out when nothing inside it has a value.
    xml.Se(modal == mdRodoviario && !xml.EhCTe()).SeTiver().Grupo("rodoOS", Id(1), [&] {
        DescreverRodoOS(xml, normal.rodoOS);
    });
    xml.Se(modal == mdAereo).Grupo("aereo", Id(1), [&] { DescreverAereo(xml, normal.aereo); });
    xml.Se(modal == mdAquaviario).Grupo("aquav", Id(1), [&] { DescreverAquav(xml, normal.aquav); });
    xml.Se(modal == mdFerroviario).Grupo("ferrov", Id(1), [&] { DescreverFerrov(xml, normal.ferrov); });
    xml.Se(modal == mdDutoviario).Grupo("duto", Id(1), [&] {
        TDuto& duto = normal.duto;
        // The tariff has up to six decimals here and may be missing; the two dates are required.
        xml.Numero(tcDe6, Id(2), "vTar", 1, 15, duto.vTar, "Valor da Tarifa");
        xml.Data(Id(3), "dIni", Obrigatorio, duto.dIni, "Data inicial");
        xml.Data(Id(4), "dFim", Obrigatorio, duto.dFim, "Data final");
    });
    xml.Se(modal == mdMultimodal).Grupo("multimodal", Id(1), [&] {
        TMultimodal& multimodal = normal.multimodal;
        xml.Texto(Id(2), "COTM", 1, 255, Obrigatorio, multimodal.COTM,
                  "Número do Certificado do Operador de Transporte Multimodal");
        xml.Codigo(Id(3), "indNegociavel", multimodal.indNegociavel, "Indicador Negociável");
        // The operator's insurance, which the model does not keep.
        xml.Conhecer("seg");
    });
}

} // namespace velvora::cte
