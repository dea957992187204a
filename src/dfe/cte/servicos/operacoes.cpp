// The component's operations that tie its CT-e and events to the services.

#include "dfe/cte/componente.h"

namespace velvora::cte {
namespace {

constexpr size_t kMaximoDeConhecimentos = 50;

/// For `return Falhar(...)`: it comes back only when the log handler has taken the error.
bool Falhar(const TVEVaCTe& componente, const QString& mensagem)
{
    componente.GerarException(mensagem);
    return false;
}

} // namespace

bool TVEVaCTe::Enviar(const QString& lote, bool imprimir)
{
    if (Conhecimentos.empty())
        return Falhar(*this, "ERRO: Nenhum CT-e adicionado ao Lote");
    if (Conhecimentos.size() > kMaximoDeConhecimentos)
        return Falhar(*this, "ERRO: Conjunto de CT-e transmitidos (máximo de 50 CT-e) excedido. Quantidade atual: " +
                                 QString::number(Conhecimentos.size()));

    Conhecimentos.Assinar();
    Conhecimentos.Validar();
    if (!WebServices.Envia(lote))
        return false;

    for (const Conhecimento& conhecimento : Conhecimentos) {
        if (DACTE() && imprimir && conhecimento.Confirmado())
            conhecimento.Imprimir();
    }
    return true;
}

bool TVEVaCTe::Consultar(const QString& chave)
{
    if (chave.trimmed().isEmpty() && Conhecimentos.empty())
        return Falhar(*this, "ERRO: Nenhum CT-e ou Chave Informada!");

    TCTeConsulta& consulta = WebServices.Consulta;
    if (!chave.trimmed().isEmpty()) {
        Conhecimentos.Clear();
        consulta.SetCTeChave(chave);
        return consulta.Executar();
    }
    // Every CT-e is asked about, whatever the answers before.
    bool todos = true;
    for (const Conhecimento& conhecimento : Conhecimentos) {
        consulta.SetCTeChave(conhecimento.NumID());
        todos &= consulta.Executar();
    }
    return todos;
}

bool TVEVaCTe::Inutilizar(const QString& CNPJ, const QString& justificativa, const FaixaDeNumeros& faixa)
{
    return WebServices.Inutiliza(CNPJ, justificativa, kModeloCTe, faixa);
}

} // namespace velvora::cte
