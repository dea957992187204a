// What each type of event is called, in the request and in print.

#include "dfe/nfe/mensagens/evento.h"

namespace velvora::nfe {
namespace {

// One row of kNomes: DescEvento takes enviado and DescricaoTipoEvento takes impresso.
struct NomeDoEvento {
    TdfeTpEvento tipo;
    const char* enviado;
    // A row with two values prints the name it sends: {teEPEC, "EPEC"} gives "EPEC" for both.
    const char* impresso = enviado;
};

// Searched from the top by tipo, so the order of rows does not matter as long as each type has one
// row. Names may repeat: tePedProrrog1 and tePedProrrog2 share theirs, so a name does not lead
// back to its type.
constexpr NomeDoEvento kNomes[] = {
    {teCCe, "Carta de Correcao", "CARTA DE CORREÇÃO ELETRÔNICA"},
    {teCancelamento, "Cancelamento", "CANCELAMENTO DE NF-e"},
    {teManifDestConfirmacao, "Confirmacao da Operacao", "CONFIRMAÇÃO DA OPERAÇÃO"},
    {teManifDestCiencia, "Ciencia da Operacao", "CIÊNCIA DA OPERAÇÃO"},
    {teManifDestDesconhecimento, "Desconhecimento da Operacao", "DESCONHECIMENTO DA OPERAÇÃO"},
    {teManifDestOperNaoRealizada, "Operacao nao Realizada", "OPERAÇÃO NÃO REALIZADA"},
    {teEncerramento, "Encerramento", "ENCERRAMENTO"},
    {teEPEC, "EPEC"},
    {teInclusaoCondutor, "Inclusao Condutor", "INCLUSAO CONDUTOR"},
    {teMultiModal, "Registro Multimodal", "REGISTRO MULTIMODAL"},
    {teRegistroPassagem, "Registro de Passagem", "REGISTRO DE PASSAGEM"},
    {teRegistroPassagemBRId, "Registro de Passagem BRId", "REGISTRO DE PASSAGEM BRId"},
    {teEPECNFe, "EPEC"},
    {teRegistroCTe, "CT-e Autorizado para NF-e"},
    {teRegistroPassagemNFeCancelado, "Registro de Passagem para NF-e Cancelado"},
    {teRegistroPassagemNFeRFID, "Registro de Passagem para NF-e RFID"},
    {teCTeCancelado, "CT-e Cancelado"},
    {teMDFeCancelado, "MDF-e Cancelado"},
    {teVistoriaSuframa, "Vistoria SUFRAMA"},
    {tePedProrrog1, "Pedido de Prorrogacao"},
    {tePedProrrog2, "Pedido de Prorrogacao"},
    {teCanPedProrrog1, "Cancelamento de Pedido de Prorrogacao"},
    {teCanPedProrrog2, "Cancelamento de Pedido de Prorrogacao"},
    {teEventoFiscoPP1, "Evento Fisco"},
    {teEventoFiscoPP2, "Evento Fisco"},
    {teEventoFiscoCPP1, "Evento Fisco"},
    {teEventoFiscoCPP2, "Evento Fisco"},
    {teRegistroPassagemNFe, "Registro de Passagem NF-e", "REGISTRO DE PASSAGEM NF-e"},
    {teConfInternalizacao, "Confirmacao de Internalizacao da Mercadoria na SUFRAMA"},
    {teCTeAutorizado, "CT-e Autorizado"},
    {teMDFeAutorizado, "MDF-e Autorizado"},
    {teMDFeAutorizado2, "MDF-e Autorizado"},
};

// Returns a pointer into the static table, which stays valid for the whole run, or null for a type
// without a row. Callers test for null before using it.
const NomeDoEvento* NomeDe(TdfeTpEvento tipo)
{
    const auto nome = std::ranges::find(kNomes, tipo, &NomeDoEvento::tipo);
    return nome == std::end(kNomes) ? nullptr : nome;
}

} // namespace

// Throws for a type without a row, so that no request goes out with an invented description.
QString TInfEvento::DescEvento() const
{
    const NomeDoEvento* nome = NomeDe(tpEvento);
    if (!nome)
        throw EventoException("Descrição do Evento não Implementado!");
    return nome->enviado;
}

// For display, so an unlisted type yields a placeholder where DescEvento would throw.
QString TInfEvento::DescricaoTipoEvento(TdfeTpEvento tipo)
{
    const NomeDoEvento* nome = NomeDe(tipo);
    return nome ? nome->impresso : "Não Definido";
}

// Names the file after the lot or after the first event's key, depending on the type. With idLote
// 12, teCCe gives "12-cce.xml".
QString TEventoNFe::ObterNomeArquivo(TdfeTpEvento tipo) const
{
    const QString lote = QString::number(idLote);
    // The check keeps front() from being called on an empty list; the key is then empty and names
    // built from it are the bare suffix.
    const QString chave = Evento.empty() ? QString() : Evento.front().InfEvento.chNFe;
    switch (tipo) {
    case teCCe: return lote + "-cce.xml";
    case teCancelamento: return lote + "-can-eve.xml";
    case teManifDestConfirmacao:
    case teManifDestCiencia:
    case teManifDestDesconhecimento:
    case teManifDestOperNaoRealizada: return lote + "-man-des.xml";
    case teEPECNFe: return chave + "-ped-epec.xml";
    case tePedProrrog1:
    case tePedProrrog2: return chave + "-ped-prorr.xml";
    case teCanPedProrrog1:
    case teCanPedProrrog2: return chave + "-can-prorr.xml";
    // Having a row in kNomes is not enough: teEncerramento has a description but no file name, and
    // ends here. A new type needs its own case above.
    default: throw EventoException("Obter nome do arquivo de Evento não Implementado!");
    }
}

// The caller's text wins unchanged; only an empty one is replaced by the standard wording.
QString CondicaoDeUso(const QString& xCondUso)
{
    if (!xCondUso.isEmpty())
        return xCondUso;
    // The adjacent literals join into a single line, so the space that ends each piece is part of
    // the text.
    return "A Carta de Correcao e disciplinada pelo paragrafo 1o-A do art. 7o do Convenio S/N, de 15 de dezembro de "
           "1970 e pode ser utilizada para regularizacao de erro ocorrido na emissao de documento fiscal, desde que o "
           "erro nao esteja relacionado com: I - as variaveis que determinam o valor do imposto tais como: base de "
           "calculo, aliquota, diferenca de preco, quantidade, valor da operacao ou da prestacao; II - a correcao de "
           "dados cadastrais que implique mudanca do remetente ou do destinatario; III - a data de emissao ou de "
           "saida.";
}

} // namespace velvora::nfe
