#include "dfe/mensagens/recibo.h"

#include "base/texto.h"
#include "dfe/erro.h"
#include "dfe/mensagens/campos_do_grupo.h"
#include "dfe/mensagens/tipos_das_respostas.h"

#include <QSet>

namespace velvora::dfe {

bool RetornoDoEnvio::LerXml(const QByteArray& xml, const Familia& familia, std::string_view raiz)
{
    return Ler(xml, familia, raiz, [&](const Trecho& grupo) {
        // Each field in the group that holds it, so that a second of it there is refused: the receipt's own, and
        // the moment in it (the CT-e's) or else beside it (the NF-e's). An answer without the group gives them
        // beside the status.
        const CamposDoGrupo campos(grupo, Tipos);
        const Trecho doRecibo = campos.Filho("infRec");
        const CamposDoGrupo recibo(doRecibo ? doRecibo : grupo, Tipos);
        infRec.nRec = recibo.Texto("nRec");
        const QDateTime noRecibo = recibo.DataHora("dhRecbto");
        infRec.dhRecbto = noRecibo.isValid() ? noRecibo : campos.DataHora("dhRecbto");
        infRec.tMed = recibo.Inteiro("tMed");
    });
}

bool ConsultaDeRecibo::GerarXML(const Familia& familia)
{
    return Escrever(familia.Tag("consReci"), familia, [&] {
        EscreverAmbiente("BP03");
        Gerador.wCampo(tcEsp, "BP04", "nRec", 15, 15, Obrigatorio, nRec, "Numero do recibo");
    });
}

QString ConsultaDeRecibo::ObterNomeArquivo() const
{
    return SomenteNumeros(nRec) + "-ped-rec.xml";
}

namespace {

/// A batch answers once for each document: a second protocol of a key would leave which of them holds to the order
/// of the answer, so the answer is refused at that protocol.
void RecusarChaveRepetida(const std::vector<Trecho>& protocolos, const Familia& familia)
{
    const std::string tagDaChave = familia.Tag("ch");
    QSet<QString> chaves;
    for (const Trecho& protocolo : protocolos) {
        const QString chave = SomenteNumeros(protocolo.Filho("infProt").CampoFilho(tagDaChave).Texto());
        if (chave.isEmpty())
            continue;
        if (chaves.contains(chave)) {
            const Posicao onde = protocolo.Lugar();
            throw EVEVaDFeErro(QString("O XML não é lido: na linha %1, coluna %2, o elemento <%3> é outro protocolo da "
                                       "chave %4, que o lote responde uma só vez.")
                                   .arg(onde.linha)
                                   .arg(onde.coluna)
                                   .arg(QString::fromStdString(familia.Tag("prot")), chave));
        }
        chaves.insert(chave);
    }
}

} // namespace

bool RetornoDoRecibo::LerXml(const QByteArray& xml, const Familia& familia,
                             const std::function<void(const Trecho&)>& protocolo)
{
    return Ler(xml, familia, familia.Tag("retConsReci"), [&](const Trecho& grupo) {
        const CamposDoGrupo campos(grupo, Tipos);
        nRec = campos.Texto("nRec");
        OutroRecibo = reciboConsultado.isEmpty() ? QString() : campos.Outro("nRec", reciboConsultado, "o recibo");
        dhRecbto = campos.DataHora("dhRecbto");
        cMsg = campos.Inteiro("cMsg");
        xMsg = campos.Texto("xMsg");
        if (cStat != kLoteProcessado)
            return;
        const std::vector<Trecho> protocolos = grupo.Grupos(familia.Tag("prot"));
        RecusarChaveRepetida(protocolos, familia);
        std::ranges::for_each(protocolos, protocolo);
    });
}

void AguardarOLote(const TWebServicesConf& conf, Relogio& relogio, const std::function<bool()>& emProcessamento)
{
    relogio.Dormir(conf.AguardarConsultaRet);
    for (int tentativa = 0; emProcessamento() && tentativa < conf.TentativasEfetivas(); ++tentativa)
        relogio.Dormir(conf.IntervaloEfetivo());
}

} // namespace velvora::dfe
