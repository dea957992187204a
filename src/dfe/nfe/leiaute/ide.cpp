// The identification of the note and the documents that it refers to.
#include "dfe/chave.h"
#include "dfe/nfe/leiaute/leiaute_nfe.h"

namespace velvora::nfe {
namespace {

constexpr const char* kPeriodoInvalido = "Periodo inválido";

// Elements leave in the order of these calls, so the sequence is part of the layout; the same
// lines fill `ref` when the note is read.
void DescreverNotaEmPapel(const LeiauteNFe& xml, TRefNF& ref)
{
    xml.Campo(tcInt, "B15", "cUF", 2, 2, Obrigatorio, ref.cUF, "Código da UF").Exigir(ValidarCodigoUF);
    xml.Campo(tcEsp, "B16", "AAMM", 4, 4, Obrigatorio, ref.AAMM, "Ano e mês").Exigir(ValidarAAMM, kPeriodoInvalido);
    xml.CNPJCPF("B17", "B17", ref.CNPJ);
    // The set of accepted models depends on the layout, so the check is a lambda that hands the
    // note's version to ValidarMod along with the value.
    xml.Campo(tcInt, "B18", "mod", 2, 2, Obrigatorio, ref.modelo, "Modelo")
        .Exigir([&](int modelo) { return ValidarMod(modelo, xml.Versao()); }, "Modelo de documento inválido");
    xml.Campo(tcInt, "B19", "serie", 1, 3, Obrigatorio, ref.serie, "Série");
    xml.Campo(tcInt, "B20", "nNF", 1, 9, Obrigatorio, ref.nNF, "Número da nota");
}

void DescreverNotaDeProdutor(const LeiauteNFe& xml, TRefNFP& ref)
{
    xml.Campo(tcInt, "B20b", "cUF", 2, 2, Obrigatorio, ref.cUF, "Código da UF").Exigir(ValidarCodigoUF);
    xml.Campo(tcEsp, "B20c", "AAMM", 4, 4, Obrigatorio, ref.AAMM, "Ano e mês").Exigir(ValidarAAMM, kPeriodoInvalido);
    xml.CNPJCPF("B20d", "B20e", ref.CNPJCPF);
    xml.Campo(tcStr, "B20f", "IE", 1, 14, Obrigatorio, ref.IE, "Inscrição estadual");
    xml.Campo(tcInt, "B20f", "mod", 2, 2, Obrigatorio, ref.modelo, "Modelo");
    xml.Campo(tcInt, "B20g", "serie", 1, 3, Obrigatorio, ref.serie, "Série");
    xml.Campo(tcInt, "B20h", "nNF", 1, 9, Obrigatorio, ref.nNF, "Número da nota");
    // Brings the text just read to its plain number, so "04" is kept as "4". It must follow the
    // Campo above, which is what fills `modelo`.
    if (xml.Lendo())
        ref.modelo = QString::number(ref.modelo.toInt());
}

void DescreverCupom(const LeiauteNFe& xml, TRefECF& ref)
{
    xml.Codigo("B20k", "mod", ref.modelo, "Modelo", 2);
    xml.Campo(tcInt, "B20l", "nECF", 3, 3, Obrigatorio, ref.nECF, "Número do ECF");
    xml.Campo(tcInt, "B20m", "nCOO", 6, 6, Obrigatorio, ref.nCOO, "Contador de ordem de operação");
}

void DescreverReferencias(const LeiauteNFe& xml, std::vector<TNFref>& referencias)
{
    // A TNFref has room for all five kinds of reference, and the writer tells which are in use by
    // a key field: a filled access key, a note number above 0, or a filled nCOO. A paper note
    // whose nNF is 0 is therefore left out, whatever else it holds.
    const auto descrever = [&](TNFref& ref) {
        xml.Se(!ref.refNFe.isEmpty()).Chave("B13", "refNFe", ref.refNFe, "Chave da NF-e referenciada");
        xml.Se(ref.RefNF.nNF > 0).Grupo("refNF", "B14", [&] { DescreverNotaEmPapel(xml, ref.RefNF); });
        xml.Se(ref.RefNFP.nNF > 0).Grupo("refNFP", "B20a", [&] { DescreverNotaDeProdutor(xml, ref.RefNFP); });
        xml.Se(!ref.refCTe.isEmpty()).Chave("B20i", "refCTe", ref.refCTe, "Chave do CT-e referenciado");
        xml.Se(!ref.RefECF.nCOO.isEmpty()).Grupo("refECF", "B20j", [&] { DescreverCupom(xml, ref.RefECF); });
    };
    xml.Lista("NFref", "B12a", referencias, descrever).NoMaximo(500, "Documentos referenciados");
}

/// From layout 3.00 a moment carries the offset of the emitter's state.
void DescreverMomento(const LeiauteNFe& xml, QByteArrayView id, QByteArrayView tag, QDateTime& momento,
                      QByteArrayView rotulo)
{
    // The offset comes from the state in the note's own cUF and the configured time zone, so cUF
    // must be set before a moment is written.
    const auto comFuso = [&](const QDateTime& valor) {
        return DataHoraComFuso(valor, CodigoParaUF(xml.Nota.Ide.cUF), xml.Gerador().Opcoes.TimeZoneConf);
    };
    // The widths follow from the form: "2024-05-01T10:00:00-03:00" has 25 characters, and 19
    // without the offset.
    if (xml.Versao() >= 3)
        xml.Campo(tcStr, id, tag, 25, 25, Obrigatorio, EscritoComo(momento, comFuso), rotulo);
    else
        xml.Campo(tcDatHor, id, tag, 19, 19, Obrigatorio, momento, rotulo);
}

void DescreverDatas(const LeiauteNFe& xml, TIde& ide)
{
    // The exit is optional, and a valid dSaiEnt is what marks it as informed; the hour of older
    // layouts hangs on the date as well.
    const LeiauteNFe comSaida = xml.Se(ide.dSaiEnt.isValid());
    if (xml.Versao() >= 3) {
        DescreverMomento(xml, "B09", "dhEmi", ide.dEmi, "Data e hora de emissão");
        // DescreverMomento describes a mandatory field, so the conditions have to come in through
        // the layout: a valid date and a note of model NF-e.
        DescreverMomento(comSaida.Se(xml.EhNFe()), "B10", "dhSaiEnt", ide.dSaiEnt, "Data e hora de saída ou entrada");
    } else {
        xml.Campo(tcDat, "B09", "dEmi", 10, 10, Obrigatorio, ide.dEmi, "Data de emissão");
        xml.Campo(tcDat, "B10", "dSaiEnt", 10, 10, Opcional, ide.dSaiEnt, "Data de saída ou entrada");
        comSaida.Campo(tcHor, "B10a", "hSaiEnt", 8, 8, Opcional, ide.hSaiEnt, "Hora de saída ou entrada");
    }
}

void DescreverCodigoNumerico(const LeiauteNFe& xml, int& cNF)
{
    // The code has nine digits before layout 2.00 and eight from it on.
    const int tamanho = xml.Versao() >= 2 ? 8 : 9;
    // A negative cNF is written as 0, while the reader still fills the field itself.
    xml.Campo(tcInt, "B03", "cNF", tamanho, tamanho, Obrigatorio, EscritoComo(cNF, std::max(cNF, 0)),
              "Código numérico");
    // A code read as 0 is replaced with kCodigoZero, so that after reading it differs from a field
    // left at 0. The test needs the value read by the Campo above.
    if (xml.Lendo() && cNF == 0)
        cNF = kCodigoZero;
}

} // namespace

void DescreverIde(const LeiauteNFe& xml, TIde& ide)
{
    const bool desde300 = xml.Versao() >= 3;

    xml.Campo(tcInt, "B02", "cUF", 2, 2, Obrigatorio, ide.cUF, "Código da UF").Exigir(ValidarCodigoUF);
    DescreverCodigoNumerico(xml, ide.cNF);
    xml.Campo(tcStr, "B04", "natOp", 1, 60, Obrigatorio, ide.natOp, "Natureza da operação");
    // Layout 4.00 no longer has this field here; the condition holds back the writer alone.
    xml.AntesDe(4).Codigo("B05", "indPag", ide.indPag, "Forma de pagamento");
    xml.Campo(tcInt, "B06", "mod", 2, 2, Obrigatorio, ide.modelo, "Modelo");
    xml.Campo(tcInt, "B07", "serie", 1, 3, Obrigatorio, ide.serie, "Série");
    xml.Campo(tcInt, "B08", "nNF", 1, 9, Obrigatorio, ide.nNF, "Número da nota");
    DescreverDatas(xml, ide);
    xml.Codigo("B11", "tpNF", ide.tpNF, "Tipo de operação");
    if (desde300)
        xml.Codigo("B11a", "idDest", ide.idDest, "Destino da operação");
    xml.Campo(tcInt, "B12", "cMunFG", 7, 7, Obrigatorio, ide.cMunFG, "Município do fato gerador")
        .Exigir(ValidarMunicipio);
    // The references change place between layouts: before 3.00 they stand between cMunFG and
    // tpImp, and from 3.00 they close the group. The two opposite conditions keep them from being
    // described twice.
    if (!desde300)
        DescreverReferencias(xml, ide.NFref);
    xml.Codigo("B21", "tpImp", ide.tpImp, "Formato de impressão");
    xml.Codigo("B22", "tpEmis", ide.tpEmis, "Forma de emissão");
    xml.Campo(tcInt, "B23", "cDV", 1, 1, Obrigatorio, ide.cDV, "Dígito verificador da chave");
    xml.Codigo("B24", "tpAmb", ide.tpAmb, "Ambiente");
    xml.Codigo("B25", "finNFe", ide.finNFe, "Finalidade de emissão");
    if (desde300) {
        xml.Codigo("B25a", "indFinal", ide.indFinal, "Operação com consumidor final");
        xml.Codigo("B25b", "indPres", ide.indPres, "Presença do comprador");
    }
    xml.Codigo("B26", "procEmi", ide.procEmi, "Processo de emissão");
    xml.Campo(tcStr, "B27", "verProc", 1, 20, Obrigatorio, ide.verProc, "Versão do aplicativo emissor");

    // Either field is enough to open the contingency, and then both are described as mandatory, so
    // a justification without its date does not go by unnoticed as an absent contingency.
    const LeiauteNFe emContingencia = xml.Se(ide.dhCont.isValid() || !ide.xJust.isEmpty());
    DescreverMomento(emContingencia, "B28", "dhCont", ide.dhCont, "Entrada em contingência");
    emContingencia.Campo(tcStr, "B29", "xJust", 1, 256, Obrigatorio, ide.xJust, "Justificativa da contingência");
    if (desde300)
        DescreverReferencias(xml, ide.NFref);
}

} // namespace velvora::nfe
