// The NFS-e families' descriptions of their RPS, which the writer and the reader of a family both run (see
// dfe/xml/leiaute.h), and the pieces that several families describe alike.
#pragma once

#include "dfe/nfse/escritores/escrita.h"
#include "dfe/nfse/provedores.h"
#include "dfe/xml/atalhos.h"

#include <array>

namespace velvora::nfse {

using dfe::Digitos;
using dfe::EscritoComo;
using dfe::Ou;
using dfe::Tags;

/// A Leiaute that knows the provider whose variant of the layout it describes.
class LeiauteNFSe : public dfe::Leiaute {
public:
    LeiauteNFSe(const Leiaute& leiaute, TnfseProvedor provedor)
        : Leiaute(leiaute), Provedor(provedor), PerfilDoProvedor(Perfil(provedor))
    {
    }

    TnfseProvedor Provedor;
    const PerfilNFSe& PerfilDoProvedor;

    LeiauteNFSe Se(bool condicao) const { return {Leiaute::Se(condicao), Provedor}; }
    LeiauteNFSe SoEscrito(bool condicao) const { return {Leiaute::SoEscrito(condicao), Provedor}; }
    LeiauteNFSe SoFilhos() const { return {Leiaute::SoFilhos(), Provedor}; }

    using Leiaute::Grupo;
    /// A group without an ID.
    bool Grupo(const Tags& tags, std::invocable auto campos) const { return Leiaute::Grupo(tags, {}, campos); }
};

/// Where the provider's schema puts an element that another puts elsewhere: written at its place, read at the first.
inline LeiauteNFSe Lugar(const LeiauteNFSe& xml, bool primeiro, bool aqui)
{
    return primeiro ? xml.Se(aqui) : xml.SoEscrito(aqui);
}

/// The group CpfCnpj: Cnpj for more than 11 digits, else Cpf, holding the digits; read from Cpf, else Cnpj.
void DescreverCpfCnpj(const dfe::Leiaute& xml, QByteArrayView id, QString& documento);

/// IdentificacaoRps (#1 to #3) or, for the RPS it replaces, RpsSubstituido (#10 to #12).
void DescreverIdentificacaoRps(const dfe::Leiaute& xml, TIdentificacaoRps& rps);
void DescreverRpsSubstituido(const dfe::Leiaute& xml, TIdentificacaoRps& rps);

/// ValorPis, ValorCofins, ValorInss, ValorIr and ValorCsll, with the IDs from `primeiro` on ("#15" to "#19"),
/// described unless `semDescricao`.
void DescreverImpostosFederais(const dfe::Leiaute& xml, const std::array<Currency*, 5>& impostos,
                               dfe::Ocorrencia ocorrencia, int primeiro = 15, bool semDescricao = false);

template <class Valores>
void DescreverImpostosFederais(const dfe::Leiaute& xml, Valores& valores, dfe::Ocorrencia ocorrencia)
{
    DescreverImpostosFederais(
        xml, {&valores.ValorPis, &valores.ValorCofins, &valores.ValorInss, &valores.ValorIr, &valores.ValorCsll},
        ocorrencia);
}

/// A description whose ";" and line breaks are written as `quebra` (see Escrita::Discriminacao), and read as they
/// stand.
void DescreverDiscriminacao(const dfe::Leiaute& xml, QByteArrayView id, QByteArrayView tag, int minimo, int maximo,
                            dfe::Ocorrencia ocorrencia, QString& texto, const QString& quebra,
                            QByteArrayView descricao = {});

} // namespace velvora::nfse
