/*
 * Turns the model into XML in a single pass over one generator: the key is rebuilt, the protocol's
 * wrapper is opened if there is one, the CT-e is written, and the wrapper is closed. Writing
 * changes the model, since the key's parts are stored in it, and the key must come first because
 * the Id attribute and the fields cCT and cDV are then written from there.
 */
#include "dfe/cte/escritor.h"

#include "dfe/chave.h"
#include "dfe/cte/leiaute/leiaute_cte.h"

namespace velvora::cte {

TCTeW::TCTeW(TCTe& cte, Sorteio& sorteio) : cte_(cte), sorteio_(sorteio)
{
    Gerador.IgnorarTagNivel = "|?xml version|CTe xmlns|infCTe versao|obsCont|obsFisco|";
}

bool TCTeW::GerarXml()
{
    // The writer can be run again, so what the last run left is dropped; old alerts would
    // otherwise make a good run return false.
    Gerador.ListaDeAlertas.clear();
    Gerador.ArquivoFormatoXML.clear();
    Gerador.ArquivoFormatoTXT.clear();
    VersaoDF = DblToVersaoCTe(cte_.infCTe.versao);
    GerarChaveDeAcesso();

    const bool autorizado = cte_.procCTe.TemProtocolo();
    const QString versao = cte_.infCTe.VersaoStr();
    if (autorizado) {
        const QByteArray conexao =
            cte_.procCTe.AtributosDaConexao(CodigoParaUF(cte_.ide.cUF), Gerador.Opcoes.TimeZoneConf);
        Gerador.wGrupo(QString(R"(%1 %2 xmlns="%3")")
                           .arg(cte_.EhCTeOS() ? "cteOSProc" : "cteProc", versao, kNameSpaceCTe)
                           .toUtf8() +
                       conexao);
    }
    GerarCTe();
    if (autorizado) {
        // The protocol follows the closed CT-e inside the wrapper, which is why the same test
        // opens and closes it.
        Gerador.wTexto(cte_.procCTe.Protocolo(versao, Gerador.Opcoes.TimeZoneConf));
        Gerador.wGrupo(cte_.EhCTeOS() ? "/cteOSProc" : "/cteProc");
    }
    return Gerador.ListaDeAlertas.isEmpty();
}

QString TCTeW::ObterNomeArquivo() const
{
    return cte_.infCTe.Chave() + "-cte.xml";
}

void TCTeW::GerarChaveDeAcesso()
{
    TIde& ide = cte_.ide;
    const QString chave = GerarChave(DadosDaChaveDe(cte_), sorteio_);
    // Without a key the run goes on with an empty Id, while cCT and cDV keep the values they had.
    if (chave.isEmpty()) {
        Gerador.wAlerta({"#001", "infCte", "Chave do DFe"}, "Erro ao gerar a chave da NFe!");
        cte_.infCTe.Id.clear();
        return;
    }

    cte_.infCTe.Id = "CTe" + chave;
    ide.cDV = ExtrairDigitoChaveAcesso(chave);
    // A code of zero must not turn into the request to draw one, or the next run would change the key.
    const int codigo = ExtrairCodigoChaveAcesso(chave, 2.0);
    ide.cCT = codigo == 0 ? kCodigoZero : codigo;
}

void TCTeW::GerarCTe()
{
    const bool os = cte_.EhCTeOS();
    const QString versao = cte_.infCTe.VersaoStr();
    // A CTeOS bears the version on its root as well as on infCte, a CTe on infCte alone.
    Gerador.wGrupo((os ? QString(R"(CTeOS xmlns="%1" %2)").arg(kNameSpaceCTe, versao)
                       : QString(R"(CTe xmlns="%1")").arg(kNameSpaceCTe))
                       .toUtf8());
    Gerador.wGrupo(QString(R"(infCte %1 Id="%2")").arg(versao, cte_.infCTe.Id).toUtf8());
    DescreverInfCte(LeiauteCTe(Leiaute(Gerador), cte_, Opcoes), cte_);
    Gerador.wGrupo("/infCte");

    if (Opcoes.GerarTagAssinatura != taNunca && cte_.signature.DeveSerGerada(Opcoes.GerarTagAssinatura)) {
        cte_.signature.URI = cte_.infCTe.Chave();
        Gerador.wTexto(cte_.signature.GerarXML("CTe", Gerador.Opcoes.IdentarXML));
    }
    Gerador.wGrupo(os ? "/CTeOS" : "/CTe");
}

} // namespace velvora::cte
