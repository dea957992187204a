#include "dfe/nfe/leitor.h"

#include "dfe/chave.h"
#include "dfe/erro.h"
#include "dfe/mensagens/campos_do_grupo.h"
#include "dfe/mensagens/mensagem.h"
#include "dfe/mensagens/tipos_das_respostas.h"
#include "dfe/nfe/leiaute/leiaute_nfe.h"
#include "dfe/xml/tipo_do_leiaute.h"

namespace velvora::nfe {
namespace {

/// The groups without which no note is whole, in every layout.
constexpr std::array kGruposObrigatorios{"ide", "emit", "det", "total", "transp"};

} // namespace

void ConferirIdDaNota(const Trecho& infNFe)
{
    const Conteudo id = infNFe.Atributo("Id");
    const QString texto = dfe::SemBrancosARecolher(id.Texto());
    const QStringView chave = QStringView(texto).sliced(std::min<qsizetype>(3, texto.size()));
    if (!texto.startsWith("NFe") || chave.size() != dfe::kTamanhoDaChave ||
        !std::ranges::all_of(chave, [](QChar c) { return c >= '0' && c <= '9'; }))
        throw EVEVaDFeErro(AtributoForaDoTipo(infNFe, "Id",
                                              QString("\"%1\"; é NFe e os %2 algarismos da chave.")
                                                  .arg(QString::fromUtf8(id.Bytes()))
                                                  .arg(dfe::kTamanhoDaChave)));
}

void TNFeR::LerXml(const QByteArray& xml)
{
    LerXml(dfe::LerDocumento(xml, dfe::kFamiliaNFe));
}

void TNFeR::LerXml(const dfe::DocumentoRecebido& recebido)
{
    TLeitor leitor(recebido.Indexado());
    const Trecho documento = leitor.Tudo();

    // Each group at its place: the note's own, not one of that name inside another.
    const Trecho infNFe = LerIdentidade(documento);
    ConferirEnvoltorio(documento);
    leitor.Grupo = infNFe;
    leitor.Tipos = TiposDaNFe(nota_.infNFe.Versao);
    const OpcoesDoEscritor semUso;
    const LeiauteNFe xml(Leiaute(leitor), nota_, semUso);
    // A group that every note has and this one lacks is told once the group's children are held to the layout.
    const char* falta = nullptr;
    xml.LerOGrupo([&] {
        DescreverInfNFe(xml, nota_);
        for (const char* grupo : kGruposObrigatorios) {
            if (!falta && !xml.TemFilho(grupo))
                falta = grupo;
        }
    });
    if (falta)
        throw EVEVaDFeErro(GrupoQueFalta(infNFe, falta));

    // The note's own signature, not its protocol's, wherever the protocol stands.
    nota_.signature = TSignature::ConferirTipos(documento.Grupo("NFe").Filho("Signature"));
    if (const Trecho suplemento = documento.Grupo("infNFeSupl")) {
        ConferirFilhos(suplemento, {"qrCode", "urlChave"});
        nota_.infNFeSupl.qrCode = suplemento.Campo("qrCode").Texto();
        nota_.infNFeSupl.urlChave = suplemento.Campo("urlChave").Texto();
    }
    // The protocol is the authority's answer, held to the answers' types wherever the note comes from.
    if (const Trecho protocolo = documento.Grupo("protNFe")) {
        const Trecho infProt = protocolo.Filho("infProt");
        const dfe::TiposDoLeiaute* tipos =
            dfe::TiposDoGrupo(dfe::kFamiliaNFe, infProt ? infProt : protocolo, "nfeProc");
        const dfe::CamposDoGrupo conferido(protocolo, tipos);
        nota_.procNFe.Ler(protocolo, tipos);
    }
}

/// The wrapper, the note's element and the protocol are read by hand, each child at its place.
void TNFeR::ConferirEnvoltorio(const Trecho& documento)
{
    const Trecho raiz = documento.PrimeiroFilho();
    const bool envolvida = raiz.Nome() != "NFe";
    if (envolvida)
        ConferirFilhos(raiz, {"NFe", "protNFe"});
    ConferirFilhos(envolvida ? raiz.Filho("NFe") : raiz, {"infNFe", "infNFeSupl", "Signature"});
    const Trecho protocolo = envolvida ? raiz.Filho("protNFe") : Trecho();
    if (envolvida)
        ConferirVersaoEId(raiz);
    if (protocolo) {
        ConferirVersaoEId(protocolo);
        ConferirVersaoEId(protocolo.Filho("infProt"));
    }
    // The wrapper is of its note's layout, or of its protocol's where a later service joined the two.
    const Conteudo versao = raiz.Atributo("versao");
    const QString daNota = documento.Grupo("infNFe").Atributo("versao").Texto();
    const QString doProtocolo = protocolo.Atributo("versao").Texto();
    if (envolvida && versao.Presente() && versao.Texto() != daNota && versao.Texto() != doProtocolo)
        throw EVEVaDFeErro(AtributoForaDoTipo(raiz, "versao",
                                              QString("\"%1\"; é a versão da nota (%2) ou a do seu protocolo (%3).")
                                                  .arg(versao.Texto(), daNota, doProtocolo)));
    ConferirFilhos(protocolo, {"infProt", "Signature"});
    ConferirFilhos(protocolo.Filho("infProt"),
                   {"tpAmb", "verAplic", "chNFe", "dhRecbto", "nProt", "digVal", "cStat", "xMotivo", "cMsg", "xMsg"});
}

Trecho TNFeR::LerIdentidade(const Trecho& documento)
{
    const Trecho infNFe = documento.Grupo("infNFe");
    if (!infNFe)
        throw EVEVaDFeErro(GrupoQueFalta(documento.Grupo("NFe"), "infNFe"));
    const Conteudo id = infNFe.Atributo("Id");
    nota_.infNFe.ID = dfe::SemBrancosARecolher(id.Texto());
    if (nota_.infNFe.Chave().isEmpty())
        throw EVEVaDFeErro(AtributoQueFalta(infNFe, "Id"));
    ConferirIdDaNota(infNFe);

    const std::optional<double> versao = infNFe.Atributo("versao").Numero();
    if (!versao)
        throw EVEVaDFeErro(AtributoQueFalta(infNFe, "versao"));
    ConferirVersaoEId(infNFe);
    nota_.infNFe.Versao = *versao > 0 ? *versao : TInfNFe().Versao;
    return infNFe;
}

} // namespace velvora::nfe
