// The CT-e web services by name: each one's key in the service table and the schema of its request.
#pragma once

#include <QString>
#include <optional>

namespace velvora::cte {

enum TLayOutCTe {
    LayCTeRecepcao,
    LayCTeRetRecepcao,
    LayCTeCancelamento,
    LayCTeInutilizacao,
    LayCTeConsulta,
    LayCTeStatusServico,
    LayCTeCadastro,
    LayCTeEvento,
    LayCTeEventoAN,
    LayCTeDistDFeInt,
    LayCTeRecepcaoOS
};

enum TSchemaCTe {
    schErro,
    schCTe,
    schCTeOS,
    schcancCTe,
    schInutCTe,
    schEventoCTe,
    schresCTe,
    schresEvento,
    schprocCTe,
    schprocEventoCTe,
    schconsReciCTe,
    schconsSitCTe,
    schconsStatServ,
    schconsCad,
    schcteModalAereo,
    schcteModalAquaviario,
    schcteModalDutoviario,
    schcteModalFerroviario,
    schcteModalRodoviario,
    schcteMultiModal,
    schevEPECCTe,
    schevCancCTe,
    schevRegMultimodal,
    schevCCeCTe,
    schdistDFeInt,
    schcteModalRodoviarioOS
};

/// What the component is busy with.
enum TStatusVEVaCTe {
    stCTeIdle,
    stCTeStatusServico,
    stCTeRecepcao,
    stCTeRetRecepcao,
    stCTeConsulta,
    stCTeCancelamento,
    stCTeInutilizacao,
    stCTeRecibo,
    stCTeCadastro,
    stCTeEmail,
    stCTeCCe,
    stCTeEvento,
    stCTeDistDFeInt,
    stCTeEnvioWebService
};

QString LayOutCTeToServico(TLayOutCTe layout);
/// Without regard to case.
std::optional<TLayOutCTe> ServicoToLayOutCTe(const QString& servico);
/// schErro for a value outside the list.
TSchemaCTe LayOutCTeToSchema(TLayOutCTe layout);

/// The stem of the schema's file name.
QString SchemaCTeToStr(TSchemaCTe schema);
/// From a stem, a value's name ("schCTeOS") or a whole file name ("procCTe_v3.00.xsd"); nothing when it names none.
std::optional<TSchemaCTe> StrToSchemaCTe(const QString& nome);

} // namespace velvora::cte
