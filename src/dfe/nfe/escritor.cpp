/*
 * Generates a note's document by driving one generator through the groups in the order they must
 * appear. GerarXml settles the version, clears the results of an earlier run, builds the access
 * key, and then writes the note and, for an authorized one, its protocol. The key comes first
 * because the Id attribute and the signature's URI are taken from the note that it updates.
 * Problems gather as alerts in the generator, and their absence is the result.
 */
#include "dfe/nfe/escritor.h"

#include "dfe/chave.h"
#include "dfe/nfe/leiaute/leiaute_nfe.h"
#include "dfe/nfe/leiaute_txt.h"
#include "dfe/versao.h"

namespace velvora::nfe {

// Keeps references to both arguments, so the note and the source of random numbers must outlive
// the writer.
TNFeW::TNFeW(TNFe& nota, Sorteio& sorteio) : nota_(nota), sorteio_(sorteio)
{
    Gerador.IgnorarTagNivel = "|?xml version|NFe xmlns|infNFe versao|obsCont|obsFisco|";
}

bool TNFeW::GerarXml()
{
    // A version that was not set takes the default of a fresh TInfNFe, and is stored in the note
    // because the later steps compare it there.
    if (nota_.infNFe.Versao <= 0)
        nota_.infNFe.Versao = TInfNFe().Versao;
    const QString versao = FormatarVersao(nota_.infNFe.Versao);

    Gerador.ListaDeAlertas.clear();
    Gerador.ArquivoFormatoXML.clear();
    Gerador.LayoutArquivoTXT = Opcoes.GerarTXTSimultaneamente ? LeiauteTxt(MontarLayoutTXT(versao)) : LeiauteTxt();
    GerarChaveDeAcesso();

    // A protocol number marks the note as authorized; only then do nfeProc and protNFe surround
    // and follow the NFe group.
    const bool autorizada = !nota_.procNFe.nProt.isEmpty();
    if (autorizada)
        Gerador.wGrupo(QString(R"(nfeProc %1 xmlns="%2")").arg(nota_.infNFe.VersaoStr(), kNameSpaceNFe).toUtf8());
    GerarNFe();
    if (autorizada) {
        GerarProtocolo();
        Gerador.wGrupo("/nfeProc");
    }

    Gerador.gtAjustarRegistros(nota_.infNFe.ID);
    return Gerador.ListaDeAlertas.isEmpty();
}

QString TNFeW::ObterNomeArquivo() const
{
    return nota_.infNFe.Chave() + "-nfe.xml";
}

void TNFeW::GerarChaveDeAcesso()
{
    TIde& ide = nota_.Ide;
    // From layout 2.00 the key includes the form of emission, and the issuer of a loose note
    // (Avulsa) replaces the emitter's CNPJ in it.
    const bool chaveAtual = nota_.infNFe.Versao >= 2.0;
    const DadosDaChave dados{
        .cUF = ide.cUF,
        .Emissao = ide.dEmi.date(),
        .CNPJCPF = chaveAtual && !nota_.Avulsa.CNPJ.isEmpty() ? nota_.Avulsa.CNPJ : nota_.Emit.CNPJCPF,
        .Modelo = ide.modelo,
        .Serie = ide.serie,
        .Numero = ide.nNF,
        .tpEmis = QByteArray(ParaCodigo(ide.tpEmis)).toInt(),
        .Codigo = ide.cNF,
    };

    const QString chave = chaveAtual ? GerarChave(dados, sorteio_) : GerarChaveSemFormaDeEmissao(dados, sorteio_);
    if (chave.isEmpty()) {
        Gerador.wAlerta({"A01", "infNFe", "Chave do DFe"}, "Erro ao gerar a chave da NFe!");
        // A stale ID must not survive a failed key. The rest is still written, with an empty Id,
        // and the alert makes GerarXml return false.
        nota_.infNFe.ID.clear();
        return;
    }

    nota_.infNFe.ID = "NFe" + chave;
    ide.cDV = ExtrairDigitoChaveAcesso(chave);
    // A code of zero must not turn into the request to draw one, or the next generation would change the key.
    const int codigo = ExtrairCodigoChaveAcesso(chave, nota_.infNFe.Versao);
    ide.cNF = codigo == 0 ? kCodigoZero : codigo;
}

void TNFeW::GerarNFe()
{
    Gerador.wGrupo(QString(R"(NFe xmlns="%1")").arg(kNameSpaceNFe).toUtf8());
    Gerador.wGrupo(QString(R"(infNFe %1 Id="%2")").arg(nota_.infNFe.VersaoStr(), nota_.infNFe.ID).toUtf8());
    DescreverInfNFe(LeiauteNFe(Leiaute(Gerador), nota_, Opcoes), nota_);
    Gerador.wGrupo("/infNFe");

    if (!nota_.infNFeSupl.qrCode.isEmpty())
        GerarInfNFeSupl(Gerador, nota_.infNFeSupl, nota_.infNFe.Versao);

    if (nota_.signature.DeveSerGerada(Opcoes.GerarTagAssinatura)) {
        // Must precede GerarXML, which writes the reference to the signed group from this URI.
        nota_.signature.URI = nota_.infNFe.Chave();
        Gerador.wTexto(nota_.signature.GerarXML("NFe", Gerador.Opcoes.IdentarXML));
    }
    Gerador.wGrupo("/NFe");
}

void TNFeW::GerarProtocolo()
{
    const TProcNFe& protocolo = nota_.procNFe;
    // The receipt time carries a UTC offset, chosen by the state and the moment, only from layout
    // 3.10.
    const QString fuso = nota_.infNFe.Versao >= 3.1 ? FusoDoMomento(CodigoParaUF(nota_.Ide.cUF), protocolo.dhRecbto,
                                                                    Gerador.Opcoes.TimeZoneConf)
                                                    : QString();
    Gerador.wTexto(QByteArray("<protNFe " + nota_.infNFe.VersaoStr().toUtf8() + "><infProt>" +
                              protocolo.ElementosDoProtocolo(fuso) + "</infProt></protNFe>"));
}

void GerarInfNFeSupl(TGerador& gerador, const TinfNFeSupl& suplemento, double versao)
{
    gerador.wGrupo("infNFeSupl");
    // The address may contain "&", hence the CDATA section; the literal filter keeps its markers
    // from being escaped.
    gerador.wCampo(tcStr, "ZX02", "qrCode", 100, 600, Obrigatorio, "<![CDATA[" + suplemento.qrCode + "]]>",
                   "Texto com o QR-Code impresso no DANFE NFC-e.", Filtragem::Literal);
    if (versao >= 4)
        gerador.wCampo(tcStr, "ZX03", "urlChave", 21, 85, Obrigatorio, suplemento.urlChave,
                       "URL de consulta por chave de acesso");
    gerador.wGrupo("/infNFeSupl");
}

} // namespace velvora::nfe
