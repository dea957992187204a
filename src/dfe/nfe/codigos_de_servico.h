// The NF-e web services by name: each one's key in the service table and the schema of its request.
#pragma once

#include <QString>
#include <optional>

namespace velvora::nfe {

enum TLayOut {
    LayNfeRecepcao,
    LayNfeRetRecepcao,
    LayNfeCancelamento,
    LayNfeInutilizacao,
    LayNfeConsulta,
    LayNfeStatusServico,
    LayNfeCadastro,
    LayNFeCCe,
    LayNFeEvento,
    LayNFeEventoAN,
    LayNFeConsNFeDest,
    LayNFeDownloadNFe,
    LayNfeAutorizacao,
    LayNfeRetAutorizacao,
    LayAdministrarCSCNFCe,
    LayDistDFeInt,
    LayNFCeEPEC
};

enum TSchemaNFe {
    schErro,
    schNfe,
    schcancNFe,
    schInutNFe,
    schEnvCCe,
    schEnvEventoCancNFe,
    schEnvConfRecebto,
    schEnvEPEC,
    schresNFe,
    schresEvento,
    schprocNFe,
    schprocEventoNFe,
    schconsReciNFe,
    schconsSitNFe,
    schconsStatServ,
    schconsCad,
    schenvEvento,
    schconsNFeDest,
    schdownloadNFe,
    schretEnviNFe,
    schadmCscNFCe,
    schdistDFeInt,
    scheventoEPEC
};

/// What the component is busy with.
enum TStatusVEVaNFe {
    stIdle,
    stNFeStatusServico,
    stNFeRecepcao,
    stNFeRetRecepcao,
    stNFeConsulta,
    stNFeCancelamento,
    stNFeInutilizacao,
    stNFeRecibo,
    stNFeCadastro,
    stNFeEmail,
    stNFeCCe,
    stNFeEvento,
    stConsNFeDest,
    stDownloadNFe,
    stAdmCSCNFCe,
    stDistDFeInt,
    stEnvioWebService
};

QString LayOutToServico(TLayOut layout);
/// Without regard to case. The three event layouts share a name, which gives LayNFeEventoAN.
std::optional<TLayOut> ServicoToLayOut(const QString& servico);
TSchemaNFe LayOutToSchema(TLayOut layout);

/// The stem of the schema's file name.
QString SchemaNFeToStr(TSchemaNFe schema);
/// From a stem or a whole file name ("resNFe_v1.01.xsd"); schErro when it names none.
TSchemaNFe StrToSchemaNFe(const QString& nome);

} // namespace velvora::nfe
