// Everything that rules and windows say to the user or ask of them. The program answers with dialogs, and
// tests with a script. A rule that refuses an action does not come here: it throws Recusa.
#pragma once

#include <QString>
#include <functional>
#include <optional>

namespace velvora {

class Prompts {
public:
    /// A number is typed with digits, a comma and a sign only.
    enum class Entrada { Texto, Senha, Numero };
    enum class Escolha { AbrirArquivo, SalvarArquivo, Pasta };

    virtual ~Prompts() = default;

    virtual void Informar(const QString& mensagem) = 0;
    virtual void Avisar(const QString& mensagem) = 0;
    virtual void MostrarErro(const QString& mensagem) = 0;
    /// True for Yes.
    virtual bool PerguntaConfirmacao(const QString& pergunta) = 0;

    /// No value when the user cancels.
    virtual std::optional<QString> PedirTexto(const QString& titulo, const QString& rotulo, const QString& inicial = {},
                                              Entrada entrada = Entrada::Texto) = 0;
    /// `filtro` is of the form "Arquivos XML (*.xml)". No value when the user cancels.
    virtual std::optional<QString> EscolherCaminho(Escolha escolha, const QString& titulo, const QString& filtro = {},
                                                   const QString& inicial = {}) = 0;
};

/// How long work tells where it stands. `total` is 0 while unknown.
using Progresso = std::function<void(const QString& etapa, qint64 feito, qint64 total)>;

/// For callers that do not care.
inline void SemProgresso(const QString&, qint64, qint64) {}

} // namespace velvora
