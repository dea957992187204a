/*
 * Constant rows that tell the service classes which web service they speak to: a status, a layout
 * and the texts that describe the call. A class hands its row to the base constructor, as
 * TCTeConsulta does with kConsulta, and may then replace parts of it. Where a row names both Acao
 * and Resultado, the result is the action without its slash plus "Result". Designated initializers
 * must keep the order in which the members are declared, and a member left out takes its default.
 */
#include "dfe/cte/servicos/servico.h"

namespace velvora::cte::catalogo {

// MsgErro is filled only here and in kDistribuicao; the other rows leave it at its default.
constexpr LinhaDeServico kStatusServico{
    stCTeStatusServico,
    LayCTeStatusServico,
    {.Nome = "TCTeStatusServico",
     .Servico = "CteStatusServico",
     .Acao = "/cteStatusServicoCT",
     .Resultado = "cteStatusServicoCTResult",
     .ArqEnv = "ped-sta",
     .ArqResp = "sta",
     .MsgErro = "WebService Consulta Status serviço:\r\n- Inativo ou Inoperante tente novamente."}};

constexpr LinhaDeServico kRecepcao{stCTeRecepcao,
                                   LayCTeRecepcao,
                                   {.Nome = "TCTeRecepcao",
                                    .Servico = "CteRecepcao",
                                    .Acao = "/cteRecepcaoLote",
                                    .Resultado = "cteRecepcaoLoteResult",
                                    .ArqEnv = "env-lot",
                                    .ArqResp = "rec"}};

constexpr LinhaDeServico kRetRecepcao{stCTeRetRecepcao,
                                      LayCTeRetRecepcao,
                                      {.Nome = "TCTeRetRecepcao",
                                       .Servico = "CteRetRecepcao",
                                       .Acao = "/cteRetRecepcao",
                                       .Resultado = "cteRetRecepcaoResult",
                                       .ArqEnv = "ped-rec",
                                       .ArqResp = "pro-rec"}};

// Only the status and Nome set this row apart from kRetRecepcao. Layout, service, action, result
// and file texts are the same, so a change to one of them has to be made in both rows.
constexpr LinhaDeServico kRecibo{stCTeRecibo,
                                 LayCTeRetRecepcao,
                                 {.Nome = "TCTeRecibo",
                                  .Servico = "CteRetRecepcao",
                                  .Acao = "/cteRetRecepcao",
                                  .Resultado = "cteRetRecepcaoResult",
                                  .ArqEnv = "ped-rec",
                                  .ArqResp = "pro-rec"}};

constexpr LinhaDeServico kConsulta{stCTeConsulta,
                                   LayCTeConsulta,
                                   {.Nome = "TCTeConsulta",
                                    .Servico = "CteConsulta",
                                    .Acao = "/cteConsultaCT",
                                    .Resultado = "cteConsultaCTResult",
                                    .ArqEnv = "ped-sit",
                                    .ArqResp = "sit"}};

constexpr LinhaDeServico kInutilizacao{stCTeInutilizacao,
                                       LayCTeInutilizacao,
                                       {.Nome = "TCTeInutilizacao",
                                        .Servico = "CteInutilizacao",
                                        .Acao = "/cteInutilizacaoCT",
                                        .Resultado = "cteInutilizacaoCTResult",
                                        .ArqEnv = "ped-inu",
                                        .ArqResp = "inu"}};

/// The registry is the NF-e's service, under the NF-e's namespace and elements.
constexpr LinhaDeServico kConsultaCadastro{
    stCTeCadastro,
    LayCTeCadastro,
    {.Nome = "TCTeConsultaCadastro", .Resultado = "consultaCadastro2Result", .ArqEnv = "ped-cad", .ArqResp = "cad"}};

// The layout is only the starting one: for an event that the state's service does not take,
// TCTeEnvEvento::DefinirURL adopts LayCTeEventoAN and keeps this status and these texts.
constexpr LinhaDeServico kEvento{stCTeEvento,
                                 LayCTeEvento,
                                 {.Nome = "TCTeEnvEvento",
                                  .Servico = "CteRecepcaoEvento",
                                  .Acao = "/cteRecepcaoEvento",
                                  .Resultado = "cteRecepcaoEventoResult",
                                  .ArqEnv = "ped-eve",
                                  .ArqResp = "eve"}};

// The body element that TDistribuicaoDFe sets, cteDistDFeInteresse, is this action without its
// slash, so the two change together.
constexpr LinhaDeServico kDistribuicao{
    stCTeDistDFeInt,
    LayCTeDistDFeInt,
    {.Nome = "TDistribuicaoDFe",
     .Servico = "CTeDistribuicaoDFe",
     .Acao = "/cteDistDFeInteresse",
     .Resultado = "cteDistDFeInteresseResult",
     .ArqEnv = "con-dist-dfe",
     .ArqResp = "dist-dfe",
     .MsgErro = "WebService Distribuição de DFe:\r\n- Inativo ou Inoperante tente novamente."}};

// Names no layout, service or action, since the caller gives the address and the request.
constexpr LinhaDeServico kEnvioLivre{.Status = stCTeEnvioWebService, .Descricao = {.Nome = "TCTeEnvioWebService"}};

} // namespace velvora::cte::catalogo
