// Reading back what the writers write, and the hand-written notes of this folder.
#pragma once

#include "dfe/nfse/leitor.h"
#include "rps_de_teste.h"
#include "support/fixtures.h"

namespace velvora::nfse::test {

struct Lido {
    TNFSe nota;
    bool ok = false;
};

/// The document read by a fresh reader, with the provider set as the note list sets it.
inline Lido Ler(const QByteArray& xml, TnfseProvedor provedor, const std::function<void(TNFSeR&)>& ajustar = {})
{
    Lido lido;
    TNFSeR leitor(lido.nota);
    leitor.Leitor.DefinirArquivo(xml);
    leitor.Provedor = leitor.ProvedorConf = provedor;
    if (ajustar)
        ajustar(leitor);
    lido.ok = leitor.LerXml();
    return lido;
}

/// A note of the folder notas/.
inline QByteArray Nota(const QString& nome)
{
    QFile arquivo(velvora::test::DoProjeto("tests/dfe/nfse/notas/" + nome));
    EXPECT_TRUE(arquivo.open(QIODevice::ReadOnly)) << nome.toStdString();
    return arquivo.readAll();
}

/// The providers of a family.
inline std::vector<TnfseProvedor> DaFamilia(TLayOutXML leiaute)
{
    std::vector<TnfseProvedor> provedores;
    for (const ProvedorNFSe& provedor : Provedores())
        if (provedor.leiaute == leiaute)
            provedores.push_back(provedor.valor);
    return provedores;
}

inline const char* NomeDe(TnfseProvedor provedor)
{
    return Provedores()[provedor].texto;
}

} // namespace velvora::nfse::test
