// Replies to queries, kept until something changes what they answer: a query is asked of the printer once, and again
// only after the driver forgets them all, as it does before every operation that moves the totals.
#pragma once

#include <QByteArray>
#include <functional>
#include <map>

namespace velvora::ecf {

template <typename Resposta, typename Chave = QByteArray>
class RespostasGuardadas {
public:
    /// The reply kept for the key, or else what `perguntar` gives, which is kept when `guardar` says so of it.
    Resposta Consultar(const Chave& chave, auto&& perguntar, auto&& guardar)
    {
        if (const auto guardada = guardadas_.find(chave); guardada != guardadas_.end())
            return guardada->second;
        Resposta resposta = perguntar();
        if (std::invoke(guardar, resposta))
            guardadas_.insert_or_assign(chave, resposta);
        return resposta;
    }
    Resposta Consultar(const Chave& chave, auto&& perguntar)
    {
        return Consultar(chave, perguntar, [](const Resposta&) { return true; });
    }
    bool Guardada(const Chave& chave) const { return guardadas_.contains(chave); }
    void Esquecer() { guardadas_.clear(); }

private:
    std::map<Chave, Resposta> guardadas_;
};

} // namespace velvora::ecf
