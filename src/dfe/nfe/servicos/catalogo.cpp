/*
 * Defines the fixed rows that the service classes are built from: a class hands its row to its
 * base on construction, as TNFeConsulta does with kConsulta. A row joins a status, a layout and a
 * description with the web service's name and the result element of its answer. Members that an
 * initialiser leaves out keep their defaults. The header must stay included here: its extern
 * declarations give these constexpr objects external linkage, and without them each row would be
 * local to this source and its users would not link.
 */
#include "dfe/nfe/servicos/catalogo.h"

namespace velvora::nfe::catalogo {

// The two strings after the description belong to the other server: its service name, then a name
// with the leading slash that Acao has in the rows further down. They are positional, so the
// second cannot be given without the first.
constexpr LinhaDeServico kStatusServico{
    stNFeStatusServico,
    LayNfeStatusServico,
    {.Nome = "TNFeStatusServico",
     .Servico = "NfeStatusServico2",
     .Resultado = "nfeStatusServicoNF2Result",
     .ResultadoAlternativo = "NfeStatusServicoNFResult",
     .ArqEnv = "ped-sta",
     .ArqResp = "sta",
     .MsgErro = "WebService Consulta Status serviço:\r\n- Inativo ou Inoperante tente novamente."},
    "NfeStatusServico",
    "/NfeStatusServicoNF"};

// The older form of sending a batch. It shares its status, Nome, ArqEnv and ArqResp with
// kAutorizacao, so a change to one of those here must be made there too.
constexpr LinhaDeServico kRecepcao{stNFeRecepcao,
                                   LayNfeRecepcao,
                                   {.Nome = "TNFeRecepcao",
                                    .Servico = "NfeRecepcao2",
                                    .Resultado = "nfeRecepcaoLote2Result",
                                    .ArqEnv = "env-lot",
                                    .ArqResp = "rec"}};

// The newer form of kRecepcao. Only the layout, the service and the result names differ, and this
// one has a second result name where kRecepcao has a single one.
constexpr LinhaDeServico kAutorizacao{stNFeRecepcao,
                                      LayNfeAutorizacao,
                                      {.Nome = "TNFeRecepcao",
                                       .Servico = "NfeAutorizacao",
                                       .Resultado = "nfeAutorizacaoLoteResult",
                                       .ResultadoAlternativo = "nfeAutorizacaoResult",
                                       .ArqEnv = "env-lot",
                                       .ArqResp = "rec"}};

// The older form of asking for a batch's result, paired with kRetAutorizacao as kRecepcao is with
// kAutorizacao.
constexpr LinhaDeServico kRetRecepcao{stNFeRetRecepcao,
                                      LayNfeRetRecepcao,
                                      {.Nome = "TNFeRetRecepcao",
                                       .Servico = "NfeRetRecepcao2",
                                       .Resultado = "nfeRetRecepcao2Result",
                                       .ArqEnv = "ped-rec",
                                       .ArqResp = "pro-rec"}};

// Same status and file names as kRetRecepcao, under another layout. The main result name here has
// no "Lote" and the alternative has it, the reverse of kAutorizacao.
constexpr LinhaDeServico kRetAutorizacao{stNFeRetRecepcao,
                                         LayNfeRetAutorizacao,
                                         {.Nome = "TNFeRetRecepcao",
                                          .Servico = "NfeRetAutorizacao",
                                          .Resultado = "nfeRetAutorizacaoResult",
                                          .ResultadoAlternativo = "nfeRetAutorizacaoLoteResult",
                                          .ArqEnv = "ped-rec",
                                          .ArqResp = "pro-rec"}};

// Gives the other server's service name but no second string, so that last member keeps its
// default, unlike in kStatusServico and kInutilizacao.
constexpr LinhaDeServico kConsulta{stNFeConsulta,
                                   LayNfeConsulta,
                                   {.Nome = "TNFeConsulta",
                                    .Servico = "NfeConsulta2",
                                    .Resultado = "NfeConsultaNF2Result",
                                    .ResultadoAlternativo = "NfeConsultaNFResult",
                                    .ArqEnv = "ped-sit",
                                    .ArqResp = "sit"},
                                   "NfeConsulta"};

// Fills both trailing strings. The service name loses the final 2 that Servico has:
// NfeInutilizacao2 here, NfeInutilizacao there.
constexpr LinhaDeServico kInutilizacao{stNFeInutilizacao,
                                       LayNfeInutilizacao,
                                       {.Nome = "TNFeInutilizacao",
                                        .Servico = "NfeInutilizacao2",
                                        .Resultado = "nfeInutilizacaoNF2Result",
                                        .ResultadoAlternativo = "nfeInutilizacaoNFResult",
                                        .ArqEnv = "ped-inu",
                                        .ArqResp = "inu"},
                                       "NfeInutilizacao",
                                       "/NfeInutilizacao"};

constexpr LinhaDeServico kConsultaCadastro{stNFeCadastro,
                                           LayNfeCadastro,
                                           {.Nome = "TNFeConsultaCadastro",
                                            .Servico = "CadConsultaCadastro2",
                                            .Resultado = "consultaCadastro2Result",
                                            .ArqEnv = "ped-cad",
                                            .ArqResp = "cad"}};

// Also serves events bound for the national environment: TNFeEnvEvento then swaps the layout for
// LayNFeEventoAN and keeps this status and description, so a change to the names below reaches
// both destinations.
constexpr LinhaDeServico kEvento{stNFeEvento,
                                 LayNFeEvento,
                                 {.Nome = "TNFeEnvEvento",
                                  .Servico = "RecepcaoEvento",
                                  .Resultado = "nfeRecepcaoEventoResult",
                                  .ArqEnv = "ped-eve",
                                  .ArqResp = "eve"}};

// Acao is spelled out because it cannot be had from Servico: the service is NfeConsultaDest and
// the action nfeConsultaNFDest.
constexpr LinhaDeServico kConsNFeDest{
    stConsNFeDest,
    LayNFeConsNFeDest,
    {.Nome = "TNFeConsNFeDest",
     .Servico = "NfeConsultaDest",
     .Acao = "/nfeConsultaNFDest",
     .Resultado = "nfeConsultaNFDestResult",
     .ArqEnv = "con-nfe-dest",
     .ArqResp = "nfe-dest",
     .MsgErro = "WebService Consulta NF-e Destinadas:\r\n- Inativo ou Inoperante tente novamente."}};

constexpr LinhaDeServico kDownload{
    stDownloadNFe,
    LayNFeDownloadNFe,
    {.Nome = "TNFeDownloadNFe",
     .Servico = "NfeDownloadNF",
     .Acao = "/nfeDownloadNF",
     .Resultado = "nfeDownloadNFResult",
     .ArqEnv = "ped-down-nfe",
     .ArqResp = "down-nfe",
     .MsgErro = "WebService Download de NF-e:\r\n- Inativo ou Inoperante tente novamente."}};

// Service, action and result follow no common pattern here (CscNFCe, admCscNFCe, cscNFCeResult),
// so none can be worked out from another.
constexpr LinhaDeServico kAdministrarCSC{
    stAdmCSCNFCe,
    LayAdministrarCSCNFCe,
    {.Nome = "TAdministrarCSCNFCe",
     .Servico = "CscNFCe",
     .Acao = "/admCscNFCe",
     .Resultado = "cscNFCeResult",
     .ArqEnv = "ped-csc",
     .ArqResp = "csc",
     .MsgErro = "WebService Administrar CSC da NFC-e:\r\n- Inativo ou Inoperante tente novamente."}};

constexpr LinhaDeServico kDistribuicao{
    stDistDFeInt,
    LayDistDFeInt,
    {.Nome = "TDistribuicaoDFe",
     .Servico = "NFeDistribuicaoDFe",
     .Acao = "/nfeDistDFeInteresse",
     .Resultado = "nfeDistDFeInteresseResult",
     .ArqEnv = "con-dist-dfe",
     .ArqResp = "dist-dfe",
     .MsgErro = "WebService Distribuição de DFe:\r\n- Inativo ou Inoperante tente novamente."}};

// Names its members because it skips the layout between them. The caller supplies both address and
// request, so there is no key to look up in the service table.
constexpr LinhaDeServico kEnvioLivre{.Status = stEnvioWebService, .Descricao = {.Nome = "TNFeEnvioWebService"}};

} // namespace velvora::nfe::catalogo
