#include "sped/registro.h"

#include <QHash>

namespace velvora::sped {

struct Lista::Itens {
    /// The first position of each value of one field, among the first `indexados` registers.
    struct Indice {
        QString Registro::*campo;
        QHash<QString, int> posicoes;
        int indexados = 0;
    };

    Indice& IndiceDe(QString Registro::*campo)
    {
        const auto indice = std::ranges::find(indices, campo, &Indice::campo);
        return indice != indices.end() ? *indice : indices.emplace_back(Indice{campo});
    }

    std::vector<std::unique_ptr<Registro>> registros;
    std::vector<Indice> indices;
};

Lista::Lista(Registro* dono, const TipoDeRegistro& tipo, Ocorrencia ocorrencia) : ocorrencia_(ocorrencia), tipo_(tipo)
{
    (dono->ultima_ ? dono->ultima_->proxima_ : dono->primeira_) = this;
    dono->ultima_ = this;
    if (Unica())
        New();
}

Lista::~Lista() = default;

Registro& Lista::Item(int posicao) const
{
    if (posicao < 0 || posicao >= quantidade_)
        throw EVEVaSPEDException(
            QString("Não existe registro %1 na posição %2.").arg(Texto(tipo_.codigo)).arg(posicao));
    return *itens_->registros[posicao];
}

Registro& Lista::New()
{
    if (ocorrencia_ == Ocorrencia::UmaPorPeriodo && quantidade_ > 0)
        throw EVEVaSPEDException(QString("Já existe o registro %1 para o periodo!").arg(Texto(tipo_.codigo)));
    if (ocorrencia_ == Ocorrencia::Facultativa)
        Clear();
    if (Unica() && itens_)
        return Item(0);
    if (!itens_) {
        // A list of several that has one register mostly gets a few more: their room is taken at once.
        constexpr size_t primeiros = 8;
        itens_ = std::make_unique<Itens>();
        itens_->registros.reserve(ocorrencia_ == Ocorrencia::Varias ? primeiros : 1);
    }
    itens_->registros.push_back(std::unique_ptr<Registro>(tipo_.Criar()));
    return Item(quantidade_++);
}

void Lista::Clear()
{
    itens_.reset();
    quantidade_ = escritos = 0;
    if (Unica())
        New();
}

int Lista::Posicao(QString Registro::*campo, const QString& valor) const
{
    if (quantidade_ == 0)
        return -1;

    // The newest register stays out of the index, because its caller may not have filled the key yet.
    const int ultimo = quantidade_ - 1;
    Itens::Indice& indice = itens_->IndiceDe(campo);
    for (; indice.indexados < ultimo; ++indice.indexados)
        if (const QString& chave = Item(indice.indexados).*campo; !indice.posicoes.contains(chave))
            indice.posicoes.insert(chave, indice.indexados);
    return indice.posicoes.value(valor, Item(ultimo).*campo == valor ? ultimo : -1);
}

} // namespace velvora::sped
