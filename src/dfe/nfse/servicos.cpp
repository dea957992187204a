/*
 * Finds each service's caption and schema group in one table indexed by the enum's value, with
 * schErro or an empty text for a value outside it.
 */
#include "dfe/nfse/servicos.h"

namespace velvora::nfse {
namespace {

struct Servico {
    const char* descricao;
    TSchemaNFSe schema;
};

// The rows follow the order of TLayOutNFSe: LayNfseGerar is 6, so it takes the seventh row,
// "Gerar".
constexpr Servico servicos[] = {
    {"Enviar Lote", schNFSe},
    {"Consultar Lote", schConsNFSe},
    {"Consultar NFS-e por RPS", schConsNFSe},
    {"Consultar Situação do Lote", schConsNFSe},
    {"Consultar NFS-e", schConsNFSe},
    {"Cancelar NFS-e", schCancNFSe},
    {"Gerar", schNFSe},
    {"Enviar Lote - Síncrono", schNFSe},
    {"Substituir NFS-e", schSubNFSe},
    {"Abrir Sessão", schAbrirSessao},
    {"Fechar Sessão", schFecharSessao},
};
// Catches a missing or extra row, but not two rows swapped.
static_assert(std::size(servicos) == LayNfseFecharSessao + 1);

const Servico* NaTabela(TLayOutNFSe servico)
{
    return size_t(servico) < std::size(servicos) ? &servicos[size_t(servico)] : nullptr;
}

} // namespace

TSchemaNFSe LayOutToSchema(TLayOutNFSe servico)
{
    const Servico* linha = NaTabela(servico);
    return linha ? linha->schema : schErro;
}

QString LayOutNFSeToDescricao(TLayOutNFSe servico)
{
    const Servico* linha = NaTabela(servico);
    return linha ? QString::fromUtf8(linha->descricao) : QString();
}

QString NomeServicoToNomeSchema(const QString& NomeServico)
{
    const std::optional<TLayOutNFSe> servico = ProcurarCodigo<TLayOutNFSe>(NomeServico);
    // "NfseGerar" gives schNFSe and so "NFSe"; an unknown name gives an empty text, not schErro's
    // "Erro".
    return servico ? ParaCodigo(LayOutToSchema(*servico)) : "";
}

} // namespace velvora::nfse
