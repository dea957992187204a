/*
 * Describes the parts that the sale and its cancellation share: the numbering, the issuer's
 * address, the tax authority's notes and the key. One description serves both directions, so a
 * change to a tag, ID or length here alters what is written and what is read. The key travels
 * without its prefix inside the program: LerChave takes the prefix off and IdDaChave puts it back.
 * The two checks then lay the key's fields beside the values already read, so they have to run
 * after the document has been read.
 */
#include "dfe/sat/leiaute/leiaute_sat.h"

#include "base/texto.h"
#include "dfe/chave.h"
#include "dfe/validadores.h"

namespace velvora::sat {

// Leiaute::Se returns the base type, which would lose Opcoes, Completo and Tipos. The copy keeps
// these three, and the cast assigns the base part alone.
LeiauteSAT LeiauteSAT::Se(bool condicao) const
{
    LeiauteSAT limitado = *this;
    static_cast<Leiaute&>(limitado) = Leiaute::Se(condicao);
    return limitado;
}

// The tag and its 1 to 60 characters are fixed here, so a caller gives just the ID: C07 in the
// issuer's address, G03 in the delivery's.
void LeiauteSAT::Numero(QByteArrayView id, Ocorrencia ocorrencia, QString& nro) const
{
    Campo(tcStr, id, "nro", 1, 60, ocorrencia, EscritoComo(nro, ExecutarAjusteTagNro(Opcoes.AjustarTagNro, nro)),
          "Número");
}

QString LerChave(const LeiauteSAT& xml)
{
    // For reading alone: Tipos is dereferenced below, and a layout built for writing leaves it
    // null.
    const Conteudo id = xml.GrupoLido().Atributo("Id=");
    Leiaute::ConferirAtributo(*xml.Tipos, xml.GrupoLido(), id, "Id");
    // The type check above sees the whole attribute, prefix included. The minimum keeps the cut
    // inside the text, as sliced may not start past the end: 47 characters leave 44, and a missing
    // Id leaves an empty key.
    return id.Texto().sliced(std::min<qsizetype>(id.Texto().size(), kPrefixoDaChave.size()));
}

QString IdDaChave(const QString& chave)
{
    // An empty key stays empty, so that a document without one does not get an Id made of the bare
    // prefix.
    return chave.isEmpty() ? chave : kPrefixoDaChave.toString() + chave;
}

// `ocorrencia` rules each field but hEmi, which is optional in either document and has no place in
// the key.
void DescreverNumeracao(const LeiauteSAT& xml, Identificacao& ide, Ocorrencia ocorrencia)
{
    xml.Campo(tcInt, "B02", "cUF", 2, 2, ocorrencia, ide.cUF, "Código do UF (Unidade da Federação)")
        .Exigir(ValidarCodigoUF);
    xml.Campo(tcInt, "B03", "cNF", 6, 6, ocorrencia, ide.cNF, "Código numérico");
    xml.Campo(tcInt, "B04", "mod", 2, 2, ocorrencia, ide.modelo, "Modelo");
    xml.Campo(tcInt, "B05", "nserieSAT", 9, 9, ocorrencia, ide.nserieSAT, "Número de série do SAT");
    xml.Campo(tcInt, "B06", "nCFe", 6, 6, ocorrencia, ide.nCFe, "Número do CF-e");
    xml.Campo(tcDatCFe, "B07", "dEmi", 8, 8, ocorrencia, ide.dEmi, "Data de emissão");
    xml.Campo(tcHorCFe, "B08", "hEmi", 6, 6, Opcional, ide.hEmi, "Hora de emissão");
    xml.Campo(tcInt, "B09", "cDV", 1, 1, ocorrencia, ide.cDV, "Dígito verificador");
}

namespace {

/// What the document gives a field of its key, to the field's width; nothing where it has no such element.
QString DoDocumento(const Trecho& grupo, const char* elemento, qint64 valor, int largura)
{
    // The padding makes the text comparable with a slice of the key: nCFe 123 at width 6 gives
    // "000123". A longer number is not cut, and a negative one counts as absent.
    return grupo.Filho(elemento) && valor >= 0 ? QString::number(valor).rightJustified(largura, '0') : QString();
}

// The key holds the year and month as four digits, so 20 March 2015 gives "1503". `grupo` is the
// element that directly holds dEmi, which differs between the two checks.
QString MesDoDocumento(const Trecho& grupo, QDate data)
{
    return grupo.Filho("dEmi") && data.isValid() ? data.toString("yyMM") : QString();
}

// Punctuation goes before the padding, so that the 14 places hold digits. An issuer with no CNPJ
// element yields an empty text.
QString EmitenteDoDocumento(const Trecho& infCFe, const QString& cnpj)
{
    return infCFe.Filho("emit").Filho("CNPJ") ? SomenteNumeros(cnpj).rightJustified(14, '0') : QString();
}

} // namespace

void ConferirChave(const Trecho& infCFe, const QString& chave, const Identificacao& ide, const QString& cnpj,
                   const char* doDocumento, const char* noDocumento)
{
    const Trecho grupo = infCFe.Filho("ide");
    // Each row gives a start and a length in the key, counted from zero after the prefix. The rows
    // follow on without a gap, from 0 + 2 to 43 + 1, and so cover all 44 digits.
    const dfe::CampoDaChaveDoDocumento campos[] = {
        {"a UF (cUF)", 0, 2, DoDocumento(grupo, "cUF", ide.cUF, 2), "ide", "cUF"},
        {"o ano e o mês de emissão (dEmi)", 2, 4, MesDoDocumento(grupo, ide.dEmi), "ide", "dEmi"},
        {"o CNPJ do emitente", 6, 14, EmitenteDoDocumento(infCFe, cnpj), "emit", "CNPJ"},
        {"o modelo (mod)", 20, 2, DoDocumento(grupo, "mod", ide.modelo, 2), "ide", "mod"},
        {"o número de série do SAT (nserieSAT)", 22, 9, DoDocumento(grupo, "nserieSAT", ide.nserieSAT, 9), "ide",
         "nserieSAT"},
        {"o número (nCFe)", 31, 6, DoDocumento(grupo, "nCFe", ide.nCFe, 6), "ide", "nCFe"},
        {"o código numérico (cNF)", 37, 6, DoDocumento(grupo, "cNF", ide.cNF, 6), "ide", "cNF"},
        {"o dígito verificador (cDV)", 43, 1, DoDocumento(grupo, "cDV", ide.cDV, 1), "ide", "cDV"},
    };
    dfe::ConferirCamposDaChave(
        chave, campos, {doDocumento, noDocumento, "nCFe", "cNF", "O documento não é o que a sua chave diz."}, infCFe);
}

void ConferirChaveCancelada(const Trecho& infCFe, const TCFeCanc& cancelamento)
{
    // The rows below stop at digit 22. The serial number, number, code and check digit that follow
    // in the key are the sale's own, and are not compared with the cancellation's.
    const QString& chCanc = cancelamento.infCFe.chCanc;
    const Trecho grupo = infCFe.Filho("ide");
    // The sale is of the cancellation's issuer, state and model, and was issued when infCFe's own dEmi says.
    const dfe::CampoDaChaveDoDocumento campos[] = {
        {"a UF (cUF)", 0, 2, DoDocumento(grupo, "cUF", cancelamento.ide.cUF, 2), "ide", "cUF"},
        {"o ano e o mês de emissão da venda (dEmi)", 2, 4, MesDoDocumento(infCFe, cancelamento.infCFe.dEmi), "",
         "dEmi"},
        {"o CNPJ do emitente", 6, 14, EmitenteDoDocumento(infCFe, cancelamento.Emit.CNPJ), "emit", "CNPJ"},
        {"o modelo (mod)", 20, 2, DoDocumento(grupo, "mod", cancelamento.ide.modelo, 2), "ide", "mod"},
    };
    // chCanc may come with or without the prefix. The positions count from the first digit, so the
    // prefix has to go first.
    dfe::ConferirCamposDaChave(chCanc.startsWith(kPrefixoDaChave) ? chCanc.sliced(kPrefixoDaChave.size()) : chCanc,
                               campos,
                               {"da venda cancelada (chCanc)", "no cancelamento", "nCFe", "cNF",
                                "O cancelamento não é o da venda que diz cancelar."},
                               infCFe, "chCanc");
}

// The complement is optional whatever the caller asks for; `ocorrencia` rules the other fields.
void DescreverEndereco(const LeiauteSAT& xml, TenderEmit& endereco, Ocorrencia ocorrencia)
{
    xml.Grupo("enderEmit", "C05", [&] {
        xml.Campo(tcStr, "C06", "xLgr", 2, 60, ocorrencia, endereco.xLgr, "Logradouro");
        xml.Numero("C07", ocorrencia, endereco.nro);
        xml.Campo(tcStr, "C08", "xCpl", 1, 60, Opcional, endereco.xCpl, "Complemento");
        xml.Campo(tcStr, "C09", "xBairro", 2, 60, ocorrencia, endereco.xBairro, "Bairro");
        xml.Campo(tcStr, "C10", "xMun", 2, 60, ocorrencia, endereco.xMun, "Município");
        xml.Campo(tcInt, "C11", "CEP", 8, 8, ocorrencia, endereco.CEP, "CEP");
    });
}

void DescreverObsFisco(const LeiauteSAT& xml, std::vector<ObsFisco>& observacoes, double versao)
{
    // The layout decides the IDs alone, and the tags stay the same: 0.07 gives Z03 to Z05, 0.08
    // gives ZA01 to ZA03.
    const bool novo = versao >= kLeiaute008;
    const char* const idDoCampo = novo ? "ZA02" : "Z04";
    if (observacoes.size() > 10)
        xml.Alerta({novo ? "ZA01" : "Z03", "obsFisco", "Observações de interesse do fisco"},
                   alerta::kOcorrenciasDemais + QString("10"));

    xml.Acumula("obsFisco", idDoCampo, observacoes, [&](ObsFisco& obs) {
        xml.Atributo("xCampo", obs.xCampo);
        // Blanks at the ends do not count, so a name made of blanks is reported as empty. Twenty
        // characters pass and twenty-one are too many.
        if (const qsizetype tamanho = obs.xCampo.trimmed().size(); tamanho == 0 || tamanho > 20)
            xml.Alerta({idDoCampo, "xCampo", "Identificação do Campo"}, tamanho == 0 ? alerta::kVazio : alerta::kMaior);
        xml.Campo(tcStr, novo ? "ZA03" : "Z05", "xTexto", 1, 60, Obrigatorio, obs.xTexto, "Conteúdo do Campo");
    });
}

} // namespace velvora::sat
