/*
 * Turns the return codes of Bemafi32.dll into readable messages and refuses a copy of it that is
 * too old. The version check runs while the object is being built, between loading the library and
 * looking up its other functions, so an outdated copy is reported by its version.
 */
#include "ecf/drivers/bematech/biblioteca_bematech.h"

#include "base/codigos.h"
#include "ecf/erros.h"

namespace velvora::ecf {
namespace {

constexpr const char* nomeDaBiblioteca = "Bemafi32.dll";
constexpr const char* versaoMinima = "6.1.1.6";

/// Sorted by code.
constexpr Codificado<int> retornos[] = {
    {-28, "Não há Informações para serem Impressas !"},
    {-26, "Transação já Efetuada !"},
    {-25, "Totalizador não fiscal não programado."},
    {-24, "Forma de pagamento não programada."},
    {-23, "Não foi possível terminal a Operação !"},
    {-22, "Não foi possível terminal a Impressão !"},
    {-21, "A Transação não foi aprovada !"},
    {-20, "Transação cancelada pelo Operador !"},
    {-19, "Parâmetro diferentes !"},
    {-18, "Não foi possível abrir arquivo INTPOS.001 !"},
    {-8, "Erro ao Criar ou Gravar no Arquivo Retorno.txt ou Status.txt"},
    {-7, "Banco Não Cadastrado no Arquivo BemaFI32.ini"},
    {-6, "Impressora Desligada ou Desconectada"},
    {-5, "Erro ao Abrir a Porta de Comunicação"},
    {-4, "Arquivo BemaFI32.INI não encontrado. Verifique!"},
    {-3, "Alíquota não programada !"},
    {-2, "Parâmetro Inválido !"},
    {-1, "Erro de Execução na Função. Verifique!"},
    {0, "Erro de Comunicação !"},
};

} // namespace

QString AnalisaRetornoBematech(int codigo)
{
    const QString texto = CodigoDe(retornos, codigo);
    return "Cod.: " + QString::number(codigo) + (texto.isEmpty() ? QString() : " - " + texto);
}

BibliotecaBematech::BibliotecaBematech(const QString& pasta) : biblioteca_(pasta, nomeDaBiblioteca) {}

// Raises on an old version and otherwise returns true, only so that a member initialiser can call
// it.
bool BibliotecaBematech::ConferirVersao(BibliotecaDoFabricante& biblioteca)
{
    char buffer[] = "          ";
    // Any result but 1 means that the version could not be read, and the library is then accepted
    // unchecked.
    if (biblioteca.Funcao<int(char*)>("Bematech_FI_VersaoDll")(buffer) != 1)
        return true;
    const QString versao = QString::fromLatin1(buffer).trimmed().replace(',', '.');
    if (VersaoMenor(versao, versaoMinima))
        throw EVEVaECFErro("A versão de Bemafi32.dll é: " + versao +
                           "\r\nVocê deve atualizar para no mímimo: " + versaoMinima);
    return true;
}

} // namespace velvora::ecf
