#include "dfe/cte/leitor.h"

#include "base/numeros.h"
#include "dfe/chave.h"
#include "dfe/cte/leiaute/leiaute_cte.h"
#include "dfe/erro.h"
#include "dfe/xml/namespaces.h"
#include "dfe/xml/tipo_do_leiaute.h"

#include <QRegularExpression>

namespace velvora::cte {
namespace {

/// The groups without which no CT-e or CT-e OS is whole.
constexpr std::array kGruposObrigatorios{"ide", "emit", "vPrest"};

bool TemDigito(const QString& texto)
{
    return std::ranges::any_of(texto, [](QChar letra) { return letra.isDigit(); });
}

} // namespace

void ConferirChave(const TCTe& cte, const Trecho& infCte)
{
    const QString& id = cte.infCTe.Id;
    dfe::ConferirChave(
        id.startsWith(u"CTe") ? id.sliced(3) : id, DadosDaChaveDe(cte), cte.ide.cDV,
        {"do CT-e", "no CT-e", "nCT", "cCT", "Peça ao transportador o XML do CT-e como a SEFAZ o autorizou."}, infCte);
}

const dfe::Familia& FamiliaDoTexto(QByteArrayView xml)
{
    // A CT-e OS shares the CT-e's namespace, and this reader reads both.
    const QByteArray raiz = RaizDoDocumento(xml).nome;
    const bool os = raiz == kFamiliaCTeOS.Sigla || raiz == kFamiliaCTeOS.Processado();
    return os ? kFamiliaCTeOS : kFamiliaCTe;
}

void TCTeR::LerConexao(const Trecho& documento)
{
    const bool os = CTe.ide.modelo == kModeloCTeOS;
    const QByteArray raiz = (os ? kFamiliaCTeOS : kFamiliaCTe).Processado();
    const Trecho processado = documento.Grupo(raiz.toStdString());
    TProcCTe::TConexao& conexao = CTe.procCTe.Conexao;
    conexao = {};
    if (!processado)
        return;
    if (Leitor.Tipos) {
        for (const char* atributo : {"versao", "ipTransmissor", "nPortaCon", "dhConexao"})
            Leiaute::ConferirAtributo(*Leitor.Tipos, processado, processado.Atributo(std::string(atributo) + '='),
                                      atributo);
    }
    conexao.ipTransmissor = processado.Atributo("ipTransmissor=").Texto();
    conexao.nPortaCon = processado.Atributo("nPortaCon=").Texto();
    conexao.dhConexao = processado.Atributo("dhConexao=").DataHora();
}

/// The wrapper, the document's element and the protocol are read by hand, each child at its place.
Trecho TCTeR::ConferirEnvoltorio(const Trecho& documento)
{
    const Trecho raiz = documento.PrimeiroFilho();
    const bool envolvido = raiz.Nome() != "CTe" && raiz.Nome() != "CTeOS";
    // Each wrapper holds its own family's document alone: a CT-e OS in cteProc is no document of it.
    const char* proprio = raiz.Nome() == kFamiliaCTeOS.Processado().toStdString() ? kFamiliaCTeOS.Sigla : "CTe";
    if (envolvido)
        ConferirFilhos(raiz, {proprio, "protCTe"});
    const Trecho elemento = envolvido ? raiz.Filho(proprio) : raiz;
    ConferirFilhos(elemento, {"infCte", "infCTeSupl", "Signature"});
    const Trecho protocolo = envolvido ? raiz.Filho("protCTe") : Trecho();
    ConferirFilhos(protocolo, {"infProt", "infFisco", "Signature"});
    ConferirFilhos(protocolo.Filho("infProt"),
                   {"tpAmb", "verAplic", "chCTe", "dhRecbto", "nProt", "digVal", "cStat", "xMotivo"});
    return elemento;
}

bool TCTeR::LerXml()
{
    return LerXml(dfe::LerDocumento(Leitor.Arquivo(), FamiliaDoTexto(Leitor.Arquivo())));
}

bool TCTeR::LerXml(const dfe::DocumentoRecebido& recebido)
{
    Leitor = TLeitor(recebido.Indexado());

    const Trecho documento = Leitor.Tudo();
    const Trecho infCte = documento.Grupo("infCte");
    // The attributes of infCte's own start tag, not those of a protocol or signature further on.
    CTe.infCTe.Id = dfe::SemBrancosARecolher(infCte.Atributo("Id=").Texto());
    if (!TemDigito(CTe.infCTe.Id))
        throw EVEVaDFeErro(infCte ? AtributoQueFalta(infCte, "Id")
                                  : GrupoQueFalta(documento.PrimeiroFilho(), "infCte"));
    // Numbers are compared, so a layout newer than any that is written is read as the latest; but a layout is
    // always named by a digit, a point and two digits, so that no other writing of 3.00 passes for another layout.
    const Conteudo atributoDaVersao = infCte.Atributo("versao=");
    const std::optional<double> versao = LerDouble(atributoDaVersao.Texto());
    if (!versao)
        throw EVEVaDFeErro(AtributoQueFalta(infCte, "versao"));
    static const QRegularExpression formaDaVersao(R"(^[1-9]\.[0-9]{2}$)");
    if (!formaDaVersao.match(atributoDaVersao.Texto()).hasMatch())
        throw EVEVaDFeErro(
            AtributoForaDoTipo(infCte, "versao", "o leiaute é escrito com um algarismo, um ponto e dois algarismos."));
    CTe.infCTe.versao = *versao;

    for (const char* grupo : kGruposObrigatorios) {
        if (!infCte.Filho(grupo))
            throw EVEVaDFeErro(GrupoQueFalta(infCte, grupo));
    }

    // The model of the document's element, which the description holds its mod to.
    const Trecho raiz = ConferirEnvoltorio(documento);
    std::string_view nome = raiz.Nome();
    nome.remove_prefix(nome.find(':') == std::string_view::npos ? 0 : nome.find(':') + 1);
    CTe.ide.modelo = nome == kFamiliaCTeOS.Sigla ? kModeloCTeOS : kModeloCTe;
    Leitor.Grupo = infCte;
    Leitor.Tipos = !qFuzzyCompare(CTe.infCTe.versao, kVersaoComTipos) ? nullptr
                   : CTe.ide.modelo == kModeloCTeOS                   ? &TiposDoCTeOS()
                                                                      : &TiposDoCTe();
    if (Leitor.Tipos) {
        Leiaute::ConferirAtributo(*Leitor.Tipos, infCte, infCte.Atributo("Id="), "Id");
        Leiaute::ConferirAtributo(*Leitor.Tipos, infCte, atributoDaVersao, "versao");
        Leiaute::ConferirAtributo(*Leitor.Tipos, raiz, raiz.Atributo("versao="), "versao");
    }
    const OpcoesDoEscritor semUso;
    const LeiauteCTe xml(Leiaute(Leitor), CTe, semUso);
    xml.LerOGrupo([&] { DescreverInfCte(xml, CTe); });
    ConferirChave(CTe, infCte);

    // The CT-e's own signature, not its protocol's, wherever the protocol stands.
    const Trecho elemento = documento.Grupo("CTe") ? documento.Grupo("CTe") : documento.Grupo("CTeOS");
    CTe.signature = TSignature::Ler(elemento.Filho("Signature"));
    if (const Trecho protocolo = documento.Grupo("protCTe")) {
        // The protocol of a CT-e from outside is of its layout's types as the CT-e is.
        if (Leitor.Tipos)
            Leiaute::ConferirAtributo(*Leitor.Tipos, protocolo, protocolo.Atributo("versao="), "versao");
        CTe.procCTe.Ler(protocolo, Leitor.Tipos);
    }
    LerConexao(documento);
    return true;
}

} // namespace velvora::cte
